#pragma once

#include "engine/assets/ObjectRefJson.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/upgrades/BaseUpgrade.h"

namespace Lumaris::Ironpact {

// One item of an upgrade page's strip: its power, selection frame and the upgrade it shows. The page
// finds a panel's place in the strip from the anchored x of its rectangle.
class UIUpgradeAbstractPanel : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> powerObject;
    Engine::Ref<Engine::Text> powerText;
    Engine::Ref<Engine::Image> selectionImage;
    Engine::Ref<Engine::Transform> backgroundTransform;

    virtual bool IsUnlocked() const = 0;
    virtual void RedrawUpgradeButton() {}
    virtual void OnPanelOpened() {}
    virtual void Select() = 0;

    void OnMoneyAmountChanged() {}

    Engine::RectTransform* RectTransform() const { return panelRectTransform.Get(); }
    Upgrades::BaseUpgrade* BaseUpgrade() const { return baseUpgrade; }
    void SetBaseUpgrade(Upgrades::BaseUpgrade* upgrade) { baseUpgrade = upgrade; }
    bool IsUpgradeAnimationPlaying() const { return isUpgradeAnimationPlaying; }

protected:
    Engine::Ref<Engine::RectTransform> panelRectTransform;
    bool isUpgradeAnimationPlaying = false;
    // Owned by the upgrades database, which outlives every page.
    Upgrades::BaseUpgrade* baseUpgrade = nullptr;
};
IRONPACT_REFLECT(UIUpgradeAbstractPanel, powerObject, powerText, selectionImage, backgroundTransform)

}  // namespace Lumaris::Ironpact

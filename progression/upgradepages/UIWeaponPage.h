#pragma once

#include <functional>

#include "engine/reflect/Reflect.h"
#include "engine/scene/Ref.h"
#include "gameplay/weapons/WeaponData.h"
#include "gameplay/weapons/WeaponType.h"
#include "progression/upgradepages/UIUpgradesAbstractPage.h"
#include "progression/upgradepages/WeaponPanelUI.h"

namespace Lumaris::Ironpact {

class WeaponsController;

using WeaponUpgradesPage = UIUpgradesAbstractPage<WeaponPanelUI, WeaponType>;

// Every weapon of the weapon database as one panel of the upgrade strip.
class UIWeaponPage : public WeaponUpgradesPage {
public:
    void SetWeaponsController(WeaponsController* controller);

    void Init() override;
    void OnDestroy() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    void EnableGamepadButtonTag() override;
    void HidePage(std::function<void()> onFinish) override;
    WeaponPanelUI* GetPanel(WeaponType type) const override;
    int SelectedIndex() const override;

    bool IsAnyActionAvailable() const;
    void UpdateUI();
    void OnWeaponUnlocked(WeaponData* weapon);

    // Links the page that a scene holds to the weapons controller when that starts.
    static void LinkToWeaponsController();

private:
    Engine::Ref<WeaponsController> weaponController;
};
IRONPACT_REFLECT_DERIVED(UIWeaponPage, WeaponUpgradesPage)

}  // namespace Lumaris::Ironpact

#pragma once

#include "engine/reflect/Reflect.h"
#include "engine/scene/Ref.h"
#include "progression/upgradepages/UpgradePageTab.h"

namespace Lumaris::Ironpact {

class UICharactersPanel;

// The main menu's way to the character page.
class CharacterTab : public UpgradePageTab {
protected:
    void FindPage() override;
    bool IsAnyActionAvailable() const override;
    void OpenPage() override;

private:
    Engine::Ref<UICharactersPanel> characterPanel;
};
IRONPACT_REFLECT_DERIVED(CharacterTab, UpgradePageTab)

}  // namespace Lumaris::Ironpact

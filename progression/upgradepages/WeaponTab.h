#pragma once

#include "engine/reflect/Reflect.h"
#include "engine/scene/Ref.h"
#include "progression/upgradepages/UpgradePageTab.h"

namespace Lumaris::Ironpact {

class UIWeaponPage;

// The main menu's way to the weapon page.
class WeaponTab : public UpgradePageTab {
protected:
    void FindPage() override;
    bool IsAnyActionAvailable() const override;
    void OpenPage() override;

private:
    Engine::Ref<UIWeaponPage> weaponPage;
};
IRONPACT_REFLECT_DERIVED(WeaponTab, UpgradePageTab)

}  // namespace Lumaris::Ironpact

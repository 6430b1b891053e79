/*
 * Registers the components of the upgrade pages under their class names and then links the weapon
 * page to its controller.
 */
#include "progression/upgradepages/UpgradePagesTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "progression/upgradepages/UIGeneralPowerIndicator.h"
#include "progression/upgradepages/UIWeaponPage.h"
#include "progression/upgradepages/WeaponPanelUI.h"
#include "progression/upgradepages/WeaponTab.h"

namespace Lumaris::Ironpact {
void RegisterUpgradePagesTypes() {
    // UpgradePageTab has no entry because it is abstract; its concrete subclass WeaponTab is
    // registered instead.
    Engine::ComponentRegistry::RegisterIfAbsent<UIGeneralPowerIndicator>("UIGeneralPowerIndicator");
    Engine::ComponentRegistry::RegisterIfAbsent<UIWeaponPage>("UIWeaponPage");
    Engine::ComponentRegistry::RegisterIfAbsent<WeaponPanelUI>("WeaponPanelUI");
    Engine::ComponentRegistry::RegisterIfAbsent<WeaponTab>("WeaponTab");
    UIWeaponPage::LinkToWeaponsController();
}

}  // namespace Lumaris::Ironpact

/*
 * Registers the upgrade record types and the controller component with the engine under their text
 * names. The weapon kinds go through one helper so that all of them are registered with the same
 * base classes.
 */
#include "progression/upgrades/UpgradesTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RecordTypes.h"
#include "progression/upgrades/AK47GunUpgrade.h"
#include "progression/upgrades/LavaLauncherUpgrade.h"
#include "progression/upgrades/M4GunUpgrade.h"
#include "progression/upgrades/MinigunUpgrade.h"
#include "progression/upgrades/MyMiniGunUpgrade.h"
#include "progression/upgrades/MyPistolUpgrade.h"
#include "progression/upgrades/ShotgunUpgrade.h"
#include "progression/upgrades/TeslaGunUpgrade.h"
#include "progression/upgrades/UpgradesController.h"
#include "progression/upgrades/UpgradesDatabase.h"

namespace Lumaris {
namespace {

// The classes after Kind are its bases; naming BaseUpgrade is what lets a RecordRef<BaseUpgrade>,
// as held by the database, refer to any of these kinds.
template <typename Kind>
void RegisterWeaponUpgrade(const char* name) {
    Engine::RecordTypes::Register<Kind, BaseWeaponUpgrade, BaseUpgrade>(name);
}

}  // namespace

void RegisterUpgradesTypes() {
    // The database type doubles as the marker that registration has already run, so a repeated
    // call changes nothing. Its registration below must therefore stay.
    if (Engine::RecordTypes::Find("UpgradesDatabase")) {
        return;
    }
    Engine::RecordTypes::Register<UpgradesDatabase>("UpgradesDatabase");
    RegisterWeaponUpgrade<MinigunUpgrade>("MinigunUpgrade");
    RegisterWeaponUpgrade<ShotgunUpgrade>("ShotgunUpgrade");
    RegisterWeaponUpgrade<TeslaGunUpgrade>("TeslaGunUpgrade");
    RegisterWeaponUpgrade<LavaLauncherUpgrade>("LavaLauncherUpgrade");
    RegisterWeaponUpgrade<MyPistolUpgrade>("MyPistolUpgrade");
    RegisterWeaponUpgrade<MyMiniGunUpgrade>("MyMiniGunUpgrade");
    RegisterWeaponUpgrade<M4GunUpgrade>("M4GunUpgrade");
    RegisterWeaponUpgrade<AK47GunUpgrade>("AK47GunUpgrade");
    Engine::ComponentRegistry::Register<UpgradesController>("UpgradesController");
}

}  // namespace Lumaris

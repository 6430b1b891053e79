#pragma once

#include "progression/upgrades/BaseWeaponUpgrade.h"

namespace Lumaris {

// The upgrade asset of the lava launcher; it must carry the upgrade type `KIND`.
class LavaLauncherUpgrade : public BaseWeaponUpgrade {
public:
    static constexpr UpgradeType KIND = UpgradeType::LavaLauncher;
};
IRONPACT_REFLECT_DERIVED(LavaLauncherUpgrade, BaseWeaponUpgrade)

}  // namespace Lumaris

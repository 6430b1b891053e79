#pragma once

#include "progression/upgrades/BaseWeaponUpgrade.h"

namespace Lumaris {

// The upgrade asset of the M4 rifle; it must carry the upgrade type `KIND`.
class M4GunUpgrade : public BaseWeaponUpgrade {
public:
    static constexpr UpgradeType KIND = UpgradeType::M4Gun;
};
IRONPACT_REFLECT_DERIVED(M4GunUpgrade, BaseWeaponUpgrade)

}  // namespace Lumaris

#pragma once

#include "progression/upgrades/BaseWeaponUpgrade.h"

namespace Lumaris {

// The upgrade asset of the AK47 rifle; it must carry the upgrade type `KIND`.
class AK47GunUpgrade : public BaseWeaponUpgrade {
public:
    static constexpr UpgradeType KIND = UpgradeType::AK47;
};
IRONPACT_REFLECT_DERIVED(AK47GunUpgrade, BaseWeaponUpgrade)

}  // namespace Lumaris

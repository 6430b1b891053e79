#pragma once

#include "progression/upgrades/BaseWeaponUpgrade.h"

namespace Lumaris {

// The upgrade asset of the shotgun; it must carry the upgrade type `KIND`.
class ShotgunUpgrade : public BaseWeaponUpgrade {
public:
    static constexpr UpgradeType KIND = UpgradeType::Shotgun;
};
IRONPACT_REFLECT_DERIVED(ShotgunUpgrade, BaseWeaponUpgrade)

}  // namespace Lumaris

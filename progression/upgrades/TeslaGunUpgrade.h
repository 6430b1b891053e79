#pragma once

#include "progression/upgrades/BaseWeaponUpgrade.h"

namespace Lumaris {

// The upgrade asset of the tesla gun; it must carry the upgrade type `KIND`.
class TeslaGunUpgrade : public BaseWeaponUpgrade {
public:
    static constexpr UpgradeType KIND = UpgradeType::Tesla;
};
IRONPACT_REFLECT_DERIVED(TeslaGunUpgrade, BaseWeaponUpgrade)

}  // namespace Lumaris

#pragma once

#include "progression/upgrades/BaseWeaponUpgrade.h"

namespace Lumaris {

// The upgrade asset of the light minigun rifle; it must carry the upgrade type `KIND`.
class MyMiniGunUpgrade : public BaseWeaponUpgrade {
public:
    static constexpr UpgradeType KIND = UpgradeType::MyMiniGun;
};
IRONPACT_REFLECT_DERIVED(MyMiniGunUpgrade, BaseWeaponUpgrade)

}  // namespace Lumaris

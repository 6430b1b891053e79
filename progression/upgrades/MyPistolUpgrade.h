#pragma once

#include "progression/upgrades/BaseWeaponUpgrade.h"

namespace Lumaris {

// The upgrade asset of the pistol; it must carry the upgrade type `KIND`.
class MyPistolUpgrade : public BaseWeaponUpgrade {
public:
    static constexpr UpgradeType KIND = UpgradeType::MyPistol;
};
IRONPACT_REFLECT_DERIVED(MyPistolUpgrade, BaseWeaponUpgrade)

}  // namespace Lumaris

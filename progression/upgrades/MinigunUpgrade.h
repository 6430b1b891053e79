#pragma once

#include "progression/upgrades/BaseWeaponUpgrade.h"

namespace Lumaris {

// The upgrade asset of the heavy minigun; it must carry the upgrade type `KIND`.
class MinigunUpgrade : public BaseWeaponUpgrade {
public:
    static constexpr UpgradeType KIND = UpgradeType::Minigun;
};
IRONPACT_REFLECT_DERIVED(MinigunUpgrade, BaseWeaponUpgrade)

}  // namespace Lumaris

#pragma once

#include "progression/upgrades/BaseWeaponUpgradeStage.h"
#include "progression/upgrades/Upgrade.h"

namespace Lumaris {

// The upgrade of one weapon: its stages carry the gun's stats. Level 0 means not unlocked yet.
class BaseWeaponUpgrade : public Upgrade<BaseWeaponUpgradeStage> {
public:
    void Initialise() override {}
};
IRONPACT_REFLECT_DERIVED(BaseWeaponUpgrade, Upgrade<BaseWeaponUpgradeStage>)

}  // namespace Lumaris

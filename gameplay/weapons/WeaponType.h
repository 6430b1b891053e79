#pragma once

#include <array>
#include <string>

#include "engine/reflect/EnumValues.h"

#include "core/extensions/EnumUtils.h"
#include "progression/upgrades/UpgradeType.h"

namespace Lumaris::Ironpact {

// The weapons. Their numbers differ from `UpgradeType`'s for the shotgun and the lava launcher.
enum class WeaponType : int {
    Dummy = -1,
    Minigun = 0,
    LavaLauncher = 1,
    TeslaGun = 2,
    Shotgun = 3,
    MyPistol = 4,
    MyMiniGun = 5,
    M4Gun = 6,
    AK47 = 7,
};
IRONPACT_ENUM(WeaponType, Dummy, Minigun, LavaLauncher, TeslaGun, Shotgun, MyPistol, MyMiniGun, M4Gun, AK47)

}  // namespace Lumaris::Ironpact

namespace Lumaris {

template <>
struct EnumValues<Ironpact::WeaponType> {
    using W = Ironpact::WeaponType;
    static constexpr std::array values{W::Dummy,    W::Minigun,   W::LavaLauncher, W::TeslaGun, W::Shotgun,
                                       W::MyPistol, W::MyMiniGun, W::M4Gun,        W::AK47};
};

}  // namespace Lumaris

namespace Lumaris::Ironpact {

// "TeslaGun"; the number for a value outside the enumeration.
std::string WeaponTypeName(WeaponType type);
bool IsWeaponType(int value);
// The upgrade type that the weapon's upgrade carries (`None` for the dummy).
UpgradeType UpgradeTypeOf(WeaponType type);

}  // namespace Lumaris::Ironpact

#pragma once

#include <array>
#include <string>

#include "engine/reflect/EnumValues.h"

#include "core/extensions/EnumUtils.h"

namespace Lumaris {

// The weapon upgrade of each weapon. The enumeration name is part of the upgrade's save key.
enum class UpgradeType {
    None = -1,
    Minigun = 0,
    Shotgun = 1,
    Tesla = 2,
    LavaLauncher = 3,
    MyPistol = 4,
    MyMiniGun = 5,
    M4Gun = 6,
    AK47 = 7,
};
IRONPACT_ENUM(UpgradeType, None, Minigun, Shotgun, Tesla, LavaLauncher, MyPistol, MyMiniGun, M4Gun, AK47)

template <>
struct EnumValues<UpgradeType> {
    static constexpr std::array values{
        UpgradeType::None,      UpgradeType::Minigun,      UpgradeType::Shotgun,
        UpgradeType::Tesla,     UpgradeType::LavaLauncher, UpgradeType::MyPistol,
        UpgradeType::MyMiniGun, UpgradeType::M4Gun,        UpgradeType::AK47};
};

// "LavaLauncher"; the number for a value outside the enumeration.
std::string UpgradeTypeName(UpgradeType type);
bool IsUpgradeType(int value);

}  // namespace Lumaris

/*
 * Converts upgrade types to text and tests whether a raw number is one of them. UpgradesController
 * builds save keys from this text, so changing a returned string cuts an upgrade off from its
 * stored level.
 */
#include "progression/upgrades/UpgradeType.h"

namespace Lumaris {

std::string UpgradeTypeName(UpgradeType type) {
    switch (type) {
        case UpgradeType::None:
            return "None";
        case UpgradeType::Minigun:
            return "Minigun";
        case UpgradeType::Shotgun:
            return "Shotgun";
        case UpgradeType::Tesla:
            return "Tesla";
        case UpgradeType::LavaLauncher:
            return "LavaLauncher";
        case UpgradeType::MyPistol:
            return "MyPistol";
        case UpgradeType::MyMiniGun:
            return "MyMiniGun";
        case UpgradeType::M4Gun:
            return "M4Gun";
        case UpgradeType::AK47:
            return "AK47";
    }
    // Only a number cast to the enumeration without a matching name gets here: 42 gives "42".
    return std::to_string(static_cast<int>(type));
}

// None counts as a type too, so -1 passes while 8 fails.
bool IsUpgradeType(int value) {
    for (UpgradeType type : EnumValues<UpgradeType>::values) {
        if (static_cast<int>(type) == value) {
            return true;
        }
    }
    return false;
}

}  // namespace Lumaris

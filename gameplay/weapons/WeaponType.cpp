/*
 * Translates weapon types into names and upgrade types and checks raw numbers against the
 * enumeration. The name also forms part of the key under which a weapon's cards are saved, so
 * changing a string here makes that weapon look for its cards under a different key.
 */
#include "gameplay/weapons/WeaponType.h"

namespace Lumaris::Ironpact {

std::string WeaponTypeName(WeaponType type) {
    switch (type) {
        case WeaponType::Dummy:
            return "Dummy";
        case WeaponType::Minigun:
            return "Minigun";
        case WeaponType::LavaLauncher:
            return "LavaLauncher";
        case WeaponType::TeslaGun:
            return "TeslaGun";
        case WeaponType::Shotgun:
            return "Shotgun";
        case WeaponType::MyPistol:
            return "MyPistol";
        case WeaponType::MyMiniGun:
            return "MyMiniGun";
        case WeaponType::M4Gun:
            return "M4Gun";
        case WeaponType::AK47:
            return "AK47";
    }
    return std::to_string(static_cast<int>(type));
}

// Searches the EnumValues list, so a new weapon type must be listed there to be accepted. Dummy is
// in that list, which makes -1 valid here.
bool IsWeaponType(int value) {
    for (WeaponType type : EnumValues<WeaponType>::values) {
        if (static_cast<int>(type) == value) {
            return true;
        }
    }
    return false;
}

// Maps by case rather than by casting the number, because the two enumerations number some weapons
// differently. The database check compares each weapon's stored upgrade type with this result.
UpgradeType UpgradeTypeOf(WeaponType type) {
    switch (type) {
        case WeaponType::Minigun:
            return UpgradeType::Minigun;
        case WeaponType::LavaLauncher:
            return UpgradeType::LavaLauncher;
        case WeaponType::TeslaGun:
            return UpgradeType::Tesla;
        case WeaponType::Shotgun:
            return UpgradeType::Shotgun;
        case WeaponType::MyPistol:
            return UpgradeType::MyPistol;
        case WeaponType::MyMiniGun:
            return UpgradeType::MyMiniGun;
        case WeaponType::M4Gun:
            return UpgradeType::M4Gun;
        case WeaponType::AK47:
            return UpgradeType::AK47;
        case WeaponType::Dummy:
            break;
    }
    // Reached by Dummy and by numbers outside the enumeration.
    return UpgradeType::None;
}

}  // namespace Lumaris::Ironpact

/*
 * Looks up weapons and rarities in the database and checks the database when it is read from JSON.
 * Lookups fall back to the first entry rather than fail, and give null only when the list is
 * empty. Reading fills the fields first and then checks them against each other, reporting each
 * problem at the JSON element it concerns.
 */
#include "gameplay/weapons/WeaponDatabase.h"

#include <set>

#include "engine/platform/Debug.h"
#include "progression/upgrades/RecordCheck.h"

namespace Lumaris::Ironpact {

// The returned pointer goes into the weapons vector, so adding or removing weapons can invalidate
// it. A caller that must know whether the type exists can't tell from the result, because the
// fallback is a real weapon of another type.
WeaponData* WeaponDatabase::GetWeapon(WeaponType type) {
    for (WeaponData& weapon : weapons) {
        if (weapon.Type() == type) {
            return &weapon;
        }
    }
    Engine::Debug::LogError("Weapon data of type: " + WeaponTypeName(type) + " is not found");
    return weapons.empty() ? nullptr : &weapons.front();
}

WeaponData* WeaponDatabase::GetWeaponByIndex(int index) {
    if (weapons.empty()) {
        return nullptr;
    }
    return &weapons[static_cast<std::size_t>(WrapIndex(index, static_cast<int>(weapons.size())))];
}

const RarityData* WeaponDatabase::GetRarityData(Rarity rarity) const {
    for (const RarityData& data : raritySettings) {
        if (data.GetRarity() == rarity) {
            return &data;
        }
    }
    Engine::Debug::LogError("Rarity data of type: " + RarityName(rarity) + " is not found");
    return raritySettings.empty() ? nullptr : &raritySettings.front();
}

// The remainder of a negative number is negative or zero in C++, hence the added count and second
// remainder. With 8 entries, -1 gives -1, then 7, and stays 7; 9 gives 1, then 9, then 1. A count
// of 0 or less gives 0, which avoids dividing by zero.
int WeaponDatabase::WrapIndex(int index, int count) {
    return count <= 0 ? 0 : ((index % count) + count) % count;
}

}  // namespace Lumaris::Ironpact

namespace Engine {

using Lumaris::RecordCheck;
using namespace Lumaris::Ironpact;

namespace {

void CheckWeapon(const JsonReader& weapon, const WeaponData& data) {
    // IsWeaponType accepts Dummy, whose number is -1, so it has to be ruled out separately.
    if (!IsWeaponType(static_cast<int>(data.Type())) || data.Type() == WeaponType::Dummy) {
        RecordCheck::FailAt(weapon, "type", "expected a weapon type from 0 to 7");
    }
    // The upgrade type follows from the weapon type, so the stored one must agree with it; a
    // mismatch would make the controller read another weapon's upgrade.
    const Lumaris::UpgradeType expected = UpgradeTypeOf(data.Type());
    if (data.GetUpgradeType() != expected) {
        RecordCheck::FailAt(weapon, "upgradeType",
                            "the weapon " + WeaponTypeName(data.Type()) + " carries the upgrade type " +
                                Lumaris::UpgradeTypeName(expected) + " (" +
                                std::to_string(static_cast<int>(expected)) + ")");
    }
    if (!IsRarity(static_cast<int>(data.GetRarity()))) {
        RecordCheck::FailAt(weapon, "rarity", "expected a rarity from 0 to 7");
    }
}

}  // namespace

void JsonTraits<WeaponDatabase>::Write(JsonWriter& writer, const WeaponDatabase& database) {
    writer.BeginObject();
    WriteFields(writer, database);
    writer.EndObject();
}

void JsonTraits<WeaponDatabase>::Read(const JsonReader& reader, WeaponDatabase& database) {
    ReadFields(reader, database, {"id", "type"});
    if (database.weapons.empty()) {
        RecordCheck::FailAt(reader, "weapons", "a database needs at least one weapon");
    }
    if (database.raritySettings.empty()) {
        RecordCheck::FailAt(reader, "raritySettings", "a database needs at least one rarity");
    }
    // Element i of the JSON array matches weapon i of the loaded list, which lets a failure point
    // at the entry that caused it.
    const JsonReader weapons = reader.Member("weapons", *reader.Find("weapons"));
    std::set<WeaponType> types;
    for (std::size_t i = 0; i < database.weapons.size(); ++i) {
        const JsonReader weapon = weapons.Element(i);
        CheckWeapon(weapon, database.weapons[i]);
        // insert reports false in its second member when the type is already in the set, so the
        // error lands on the later of two equal weapons.
        if (!types.insert(database.weapons[i].Type()).second) {
            RecordCheck::FailAt(weapon, "type", "another weapon of the database has this type");
        }
    }
    // Rarities are checked for a known number only; a repeated one passes, and GetRarityData then
    // uses the first.
    for (std::size_t i = 0; i < database.raritySettings.size(); ++i) {
        if (!IsRarity(static_cast<int>(database.raritySettings[i].GetRarity()))) {
            RecordCheck::FailAt(reader.Member("raritySettings", *reader.Find("raritySettings")).Element(i),
                                "rarity", "expected a rarity from 0 to 7");
        }
    }
}

}  // namespace Engine

#pragma once

#include <vector>

#include "engine/reflect/Json.h"
#include "gameplay/weapons/RarityData.h"
#include "gameplay/weapons/WeaponData.h"

namespace Lumaris::Ironpact {

// The weapons in page order (index 0 is a fresh save's selection) and how each rarity is shown.
class WeaponDatabase {
public:
    std::vector<WeaponData> weapons;
    std::vector<RarityData> raritySettings;

    std::vector<WeaponData>& Weapons() { return weapons; }
    const std::vector<RarityData>& RaritySettings() const { return raritySettings; }

    // The first weapon of the type; the first weapon, with an error, when none has it.
    WeaponData* GetWeapon(WeaponType type);
    // The weapon at the index wrapped into the list (negative indices too).
    WeaponData* GetWeaponByIndex(int index);
    // The first entry of the rarity; the first entry, with an error, when none has it.
    const RarityData* GetRarityData(Rarity rarity) const;
    // Index into a list of `count` entries, wrapped into [0, count).
    static int WrapIndex(int index, int count);
};
IRONPACT_REFLECT(WeaponDatabase, weapons, raritySettings)

}  // namespace Lumaris::Ironpact

namespace Engine {

// A database is read strictly and must be playable: at least one weapon and one rarity, known enums,
// each weapon naming the upgrade type of its own weapon type, and no weapon type twice.
template <>
struct JsonTraits<Lumaris::Ironpact::WeaponDatabase> {
    static void Write(JsonWriter& writer, const Lumaris::Ironpact::WeaponDatabase& database);
    static void Read(const JsonReader& reader, Lumaris::Ironpact::WeaponDatabase& database);
};

}  // namespace Engine

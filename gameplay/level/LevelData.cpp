/*
 * Passes level moments on to the level's special behaviours, answers questions about its rewards
 * and chests, and reads and writes the level as JSON. The eight moment functions all go through
 * one loop, so order and null handling are decided in one place. The reward queries compute their
 * answer from the stored data on each call and cache nothing.
 */
#include "gameplay/level/LevelData.h"

#include <algorithm>

namespace Lumaris::LevelSystem {

// The hook points to a virtual member of the base class, so the call still lands in each
// behaviour's own override. A hook must not add or remove entries in `specialBehaviours`, as that
// would invalidate the running loop.
void LevelData::ForEachBehaviour(void (LevelSpecialBehaviour::*hook)()) {
    for (const auto& behaviour : specialBehaviours) {
        // The list may hold empty pointers; they are skipped.
        if (behaviour) {
            ((*behaviour).*hook)();
        }
    }
}

void LevelData::OnLevelInitialised() {
    ForEachBehaviour(&LevelSpecialBehaviour::OnLevelInitialised);
}
void LevelData::OnLevelLoaded() {
    ForEachBehaviour(&LevelSpecialBehaviour::OnLevelLoaded);
}
void LevelData::OnLevelUnloaded() {
    ForEachBehaviour(&LevelSpecialBehaviour::OnLevelUnloaded);
}
void LevelData::OnLevelStarted() {
    ForEachBehaviour(&LevelSpecialBehaviour::OnLevelStarted);
}
void LevelData::OnLevelFailed() {
    ForEachBehaviour(&LevelSpecialBehaviour::OnLevelFailed);
}
void LevelData::OnLevelCompleted() {
    ForEachBehaviour(&LevelSpecialBehaviour::OnLevelCompleted);
}
void LevelData::OnRoomEntered() {
    ForEachBehaviour(&LevelSpecialBehaviour::OnRoomEntered);
}
void LevelData::OnRoomLeaved() {
    ForEachBehaviour(&LevelSpecialBehaviour::OnRoomLeaved);
}

// With a placed normal chest, a placed rewarded chest and an unplaced normal one, the result is 1
// without rewarded chests and 2 with them.
int LevelData::GetChestsAmount(bool includeRewarded) const {
    int amount = 0;
    for (const RoomData& room : rooms) {
        amount += static_cast<int>(std::count_if(
            room.chestEntities.begin(), room.chestEntities.end(),
            [includeRewarded](const ChestEntityData& chest) {
                return chest.IsInited && (includeRewarded || chest.ChestType != LevelChestType::Rewarded);
            }));
    }
    return amount;
}

// Entries are not summed: coin entries of 50 and 30 give 50.
int LevelData::GetCoinsReward() const {
    const auto coins = std::find_if(dropData.begin(), dropData.end(),
                                    [](const Ironpact::DropData& drop) { return drop.IsCoins(); });
    return coins == dropData.end() ? 0 : coins->amount;
}

std::vector<int> LevelData::GetCardsReward(
    const std::function<bool(int weaponType)>& isWeaponUnlocked) const {
    std::vector<int> cards;
    for (const Ironpact::DropData& drop : dropData) {
        // The callback is asked once per weapon card entry, not per card, and not at all for other
        // drops.
        if (drop.dropType == Ironpact::DropableItemType::WeaponCard && !isWeaponUnlocked(drop.cardType)) {
            // An entry of type 4 with amount 2 appends 4, 4. The clamp comes before the cast
            // because a negative amount would turn into a huge unsigned count.
            cards.insert(cards.end(), static_cast<std::size_t>(std::max(drop.amount, 0)), drop.cardType);
        }
    }
    return cards;
}

}  // namespace Lumaris::LevelSystem

namespace Engine {

// `world` is not among the reflected fields, so it is not written and has to be set again after
// reading.
void JsonTraits<Lumaris::LevelSystem::LevelData>::Write(JsonWriter& writer,
                                                        const Lumaris::LevelSystem::LevelData& level) {
    writer.BeginObject();
    WriteFields(writer, level);
    writer.EndObject();
}

// Fields are filled first and checked afterwards, so `level` has already been changed when a check
// fails.
void JsonTraits<Lumaris::LevelSystem::LevelData>::Read(const JsonReader& reader,
                                                       Lumaris::LevelSystem::LevelData& level) {
    ReadFields(reader, level);
    if (level.rooms.empty()) {
        // Points the error at the `rooms` entry if there is one, otherwise at the level object
        // itself.
        const JsonValue* rooms = reader.Find("rooms");
        (rooms ? reader.Member("rooms", *rooms) : reader).Fail("a level needs at least one room");
    }
    // Written as a negated range test so that NaN, which fails every comparison, is rejected too;
    // exactly 0 and 1 pass.
    if (!(level.healSpawnPercent >= 0.0f && level.healSpawnPercent <= 1.0f)) {
        reader.Member("healSpawnPercent", *reader.Find("healSpawnPercent"))
            .Fail("expected a chance from 0 to 1");
    }
}

}  // namespace Engine

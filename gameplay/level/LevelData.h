#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/reflect/Json.h"
#include "engine/reflect/PolymorphicTypes.h"
#include "gameplay/level/DropData.h"
#include "gameplay/level/LevelSpecialBehaviour.h"
#include "gameplay/level/LevelType.h"
#include "gameplay/level/RoomData.h"

namespace Lumaris::LevelSystem {

class WorldData;

// One level of a world: its rooms in play order, its rewards and its special behaviours.
class LevelData {
public:
    LevelType type = LevelType::Default;
    std::vector<RoomData> rooms;
    int xpAmount = 0;
    int requiredUpg = 0;
    int enemiesLevel = 0;
    bool hasCharacterSuggestion = false;
    float healSpawnPercent = 0.5f;
    std::vector<Ironpact::DropData> dropData;
    std::vector<std::unique_ptr<LevelSpecialBehaviour>> specialBehaviours;
    WorldData* world = nullptr;  // set when the world is initialised

    LevelType Type() const { return type; }
    const std::vector<RoomData>& Rooms() const { return rooms; }
    int XPAmount() const { return xpAmount; }
    int RequiredUpg() const { return requiredUpg; }
    int EnemiesLevel() const { return enemiesLevel; }
    bool HasCharacterSuggestion() const { return hasCharacterSuggestion; }
    float HealSpawnPercent() const { return healSpawnPercent; }
    const std::vector<Ironpact::DropData>& DropData() const { return dropData; }
    const std::vector<std::unique_ptr<LevelSpecialBehaviour>>& SpecialBehaviours() const {
        return specialBehaviours;
    }
    WorldData* World() const { return world; }

    void OnLevelInitialised();
    void OnLevelLoaded();
    void OnLevelUnloaded();
    void OnLevelStarted();
    void OnLevelFailed();
    void OnLevelCompleted();
    void OnRoomEntered();
    void OnRoomLeaved();

    // Placed chest entities of every room; rewarded chests only when asked.
    int GetChestsAmount(bool includeRewarded) const;
    // The amount of the first coin entry of the rewards; 0 without one.
    int GetCoinsReward() const;
    // Each weapon card entry's `WeaponType` value, `amount` times, for weapons not yet unlocked.
    std::vector<int> GetCardsReward(const std::function<bool(int weaponType)>& isWeaponUnlocked) const;

private:
    void ForEachBehaviour(void (LevelSpecialBehaviour::*hook)());
};
IRONPACT_REFLECT(LevelData, type, rooms, xpAmount, requiredUpg, enemiesLevel, hasCharacterSuggestion,
                 healSpawnPercent, dropData, specialBehaviours)

}  // namespace Lumaris::LevelSystem

namespace Engine {

template <>
struct JsonTraits<Lumaris::LevelSystem::LevelData> {
    static void Write(JsonWriter& writer, const Lumaris::LevelSystem::LevelData& level);
    static void Read(const JsonReader& reader, Lumaris::LevelSystem::LevelData& level);
};

}  // namespace Engine

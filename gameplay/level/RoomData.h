#pragma once

#include <vector>

#include "engine/reflect/Json.h"
#include "gameplay/level/ChestEntityData.h"
#include "gameplay/level/CustomObjectData.h"
#include "gameplay/level/EnemyEntityData.h"
#include "gameplay/level/ItemEntityData.h"

namespace Lumaris::LevelSystem {

// One room of a level: where the character starts and what is placed in it.
class RoomData {
public:
    Engine::Vector3 spawnPoint{0.0f};
    std::vector<EnemyEntityData> enemyEntities;
    std::vector<ItemEntityData> itemEntities;
    // Chest rewards are handed out by room, so a room holds at most one chest entity.
    std::vector<ChestEntityData> chestEntities;
    std::vector<CustomObjectData> roomCustomObjects;
};
IRONPACT_REFLECT(RoomData, spawnPoint, enemyEntities, itemEntities, chestEntities, roomCustomObjects)

}  // namespace Lumaris::LevelSystem

namespace Engine {

template <>
struct JsonTraits<Lumaris::LevelSystem::RoomData> {
    static void Write(JsonWriter& writer, const Lumaris::LevelSystem::RoomData& room);
    static void Read(const JsonReader& reader, Lumaris::LevelSystem::RoomData& room);
};

}  // namespace Engine

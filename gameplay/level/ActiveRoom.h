#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "gameplay/level/ChestEntityData.h"
#include "gameplay/level/CustomObjectData.h"
#include "gameplay/level/DropData.h"
#include "gameplay/level/EnemyEntityData.h"
#include "gameplay/level/ItemEntityData.h"

namespace Engine {
class GameObject;
class ObjectTemplate;
}  // namespace Engine

namespace Lumaris::Ironpact {
class AbstractChestBehavior;
class IEnemyBehavior;
}  // namespace Lumaris::Ironpact

namespace Lumaris::LevelSystem {

class ChestData;
class ExitPointBehaviour;
class LevelData;
class LevelItem;
class RoomData;

// What is built for the one room in play: its scenery, enemies, chests, exits and custom objects, and
// the indices of the loaded level. It also decides which enemy carries which reward.
class ActiveRoom {
public:
    // An enemy of the room with the object it lives on; the object may be gone (the enemy module
    // destroys dead bodies), and then the enemy is skipped.
    struct RoomEnemy {
        Engine::Ref<Engine::GameObject> object;
        Ironpact::IEnemyBehavior* behavior = nullptr;

        Ironpact::IEnemyBehavior* Get() const { return object ? behavior : nullptr; }
    };

    static void Initialise(Engine::GameObject* levelObject);
    static void SetLevelData(int currentWorldIndex, int currentLevelIndex);
    static void SetLevelData(LevelData* levelData);
    static void SetRoomData(const RoomData* roomData);

    static void SpawnItem(LevelItem& item, const ItemEntityData& itemEntityData);
    static void SpawnChest(const ChestEntityData& chestEntityData, ChestData& chestData);
    // Null (logged) when the template has no enemy.
    static Ironpact::IEnemyBehavior* SpawnEnemy(const Engine::ObjectTemplate& enemyPrefab,
                                                const EnemyEntityData& enemyEntityData, bool isActive);
    static void SpawnCustomObject(const CustomObjectData& objectData);
    static void RegisterExitPoint(ExitPointBehaviour* exitPointBehaviour);

    static void InitialiseDrop(const std::vector<Ironpact::DropData>& enemyDrop,
                               const std::vector<Ironpact::DropData>& chestDrop);
    // The first boss, else the first elite, else the enemy farthest along +z; null without enemies.
    static Ironpact::IEnemyBehavior* GetEnemyForSpecialReward();

    static void ActivateEnemies();
    static void ClearEnemies();
    static void Unload();
    static void UnloadCustomObjects();

    static std::vector<Ironpact::IEnemyBehavior*> GetAliveEnemies();
    // True for a room without enemies.
    static bool AreAllEnemiesDead();

    static const RoomData* GetRoomData() { return roomData; }
    static LevelData* GetLevelData() { return levelData; }
    static std::vector<Ironpact::IEnemyBehavior*> Enemies();
    static std::vector<Ironpact::AbstractChestBehavior*> Chests();
    static int CurrentLevelIndex() { return currentLevelIndex; }
    static int CurrentWorldIndex() { return currentWorldIndex; }
    static std::vector<ExitPointBehaviour*> ExitPoints();
    static std::vector<Engine::GameObject*> CustomObjects();
    static Engine::GameObject* LevelObject() { return levelObject.Get(); }
    static std::vector<Engine::GameObject*> ActiveObjects();

private:
    static void DestroyEnemies();

    static inline Engine::Ref<Engine::GameObject> levelObject;
    static inline const RoomData* roomData = nullptr;
    static inline LevelData* levelData = nullptr;
    static inline std::vector<Engine::Ref<Engine::GameObject>> activeObjects;
    static inline std::vector<RoomEnemy> enemies;
    static inline std::vector<Engine::Ref<Ironpact::AbstractChestBehavior>> chests;
    static inline int currentLevelIndex = 0;
    static inline int currentWorldIndex = 0;
    static inline std::vector<Engine::Ref<ExitPointBehaviour>> exitPoints;
    static inline std::vector<Engine::Ref<Engine::GameObject>> customObjects;
};

}  // namespace Lumaris::LevelSystem

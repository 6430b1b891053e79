/*
 * Builds, tracks and clears the contents of the single room in play, with all state held in static
 * members. Initialise sets the level root and empties the lists, the Spawn methods add to them,
 * and Unload returns the room to empty. Scenery and chests come from pools and are only detached
 * and switched off, while enemies and custom objects are instantiated and later destroyed. The
 * lists hold references that can become empty when an object is destroyed elsewhere, so the
 * getters build a fresh list of what still exists. InitialiseDrop works on that list, so it
 * belongs after the spawning.
 */
#include "gameplay/level/ActiveRoom.h"

#include "enemies/IEnemyBehavior.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/platform/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "gameplay/chest/AbstractChestBehavior.h"
#include "gameplay/level/ChestData.h"
#include "gameplay/level/ExitPointBehaviour.h"
#include "gameplay/level/LevelController.h"
#include "gameplay/level/LevelItem.h"

namespace Lumaris::LevelSystem {
namespace {

// Returns null when there is no pool or the pool gives no object; callers then leave the item out
// without a log.
Engine::GameObject* PlacePooled(Pool* pool, Engine::GameObject* root, const Engine::Vector3& position,
                                const Engine::Quaternion& rotation, const Engine::Vector3& scale) {
    Engine::GameObject* object = pool ? pool->GetPooledObject() : nullptr;
    if (!object) {
        return nullptr;
    }
    // Placed while inactive, so what the object does on activation (an exit registering with the
    // room) happens in its room.
    object->SetActive(false);
    Engine::Transform* transform = object->transform();
    // The parent is set first, so the pose that follows is the final one and is not affected by
    // the change of parent.
    transform->SetParent(root ? root->transform() : nullptr);
    transform->SetPositionAndRotation(position, rotation);
    transform->SetLocalScale(scale);
    object->SetActive(true);
    return object;
}

}  // namespace

// Only forgets what the lists held; nothing is destroyed or switched off here. Unload does that,
// so it has to run first when a room is still standing.
void ActiveRoom::Initialise(Engine::GameObject* levelRoot) {
    levelObject = levelRoot;
    activeObjects.clear();
    enemies.clear();
    chests.clear();
    exitPoints.clear();
    customObjects.clear();
}

void ActiveRoom::SetLevelData(int worldIndex, int levelIndex) {
    currentWorldIndex = worldIndex;
    currentLevelIndex = levelIndex;
}

void ActiveRoom::SetLevelData(LevelData* data) {
    // The pointer is stored and never deleted here, so the data must outlive its use by the room.
    // The same goes for the room data below.
    levelData = data;
}

void ActiveRoom::SetRoomData(const RoomData* data) {
    roomData = data;
}

void ActiveRoom::SpawnItem(LevelItem& item, const ItemEntityData& entity) {
    if (Engine::GameObject* object =
            PlacePooled(item.GetPool(), levelObject.Get(), entity.Position, entity.Rotation, entity.Scale)) {
        activeObjects.emplace_back(object);
    }
}

void ActiveRoom::SpawnChest(const ChestEntityData& entity, ChestData& chestData) {
    Engine::GameObject* object =
        PlacePooled(chestData.GetPool(), levelObject.Get(), entity.Position, entity.Rotation, entity.Scale);
    if (!object) {
        return;
    }
    // The chest object goes into activeObjects even if it has no chest component, so that Unload
    // still switches it off. The chests list is an additional view of the same objects.
    activeObjects.emplace_back(object);
    if (auto* chest = object->GetComponent<Ironpact::AbstractChestBehavior>()) {
        chests.emplace_back(chest);
    }
}

Ironpact::IEnemyBehavior* ActiveRoom::SpawnEnemy(const Engine::ObjectTemplate& enemyPrefab,
                                                 const EnemyEntityData& entity, bool isActive) {
    Engine::GameObject* object = Engine::Instantiate(enemyPrefab, entity.Position, entity.Rotation,
                                                     levelObject ? levelObject->transform() : nullptr);
    auto* enemy = object->GetComponent<Ironpact::IEnemyBehavior>();
    if (!enemy) {
        Engine::Debug::LogError("[Level] The enemy template '" + enemyPrefab.name() + "' holds no enemy");
        // The object was already created under the level root, so it is removed here; it is in no
        // list that Unload would go through.
        Engine::Destroy(object);
        return nullptr;
    }
    object->transform()->SetLocalScale(entity.Scale);
    enemy->SetEnemyData(entity.EnemyType, entity.IsElite);
    enemy->SetPatrollingPoints(entity.PathPoints);
    // A patrolling enemy starts halfway between its first two points, whatever its entity position
    // says: points at x = 0 and x = 4 put it at x = 2. With fewer than two points the entity
    // position stands.
    if (entity.PathPoints.size() >= 2) {
        const Engine::Vector3& p0 = entity.PathPoints[0];
        const Engine::Vector3& p1 = entity.PathPoints[1];
        object->transform()->SetPosition(p0 + (p1 - p0) * 0.5f);
    }
    // Comes after type, path and position, so Initialise finds them set. With isActive false the
    // enemy waits for ActivateEnemies.
    if (isActive) {
        enemy->Initialise();
    }
    // The enemy joins the list only now, so during its own Initialise it is not yet among
    // Enemies().
    enemies.push_back({Engine::Ref<Engine::GameObject>(object), enemy});
    return enemy;
}

void ActiveRoom::SpawnCustomObject(const CustomObjectData& objectData) {
    const Engine::ObjectTemplate* prefab = objectData.PrefabRef.Get();
    if (!prefab) {
        Engine::Debug::LogError("[Level] A custom object names no template; skipped");
        return;
    }
    Engine::GameObject* object =
        Engine::Instantiate(*prefab, levelObject ? levelObject->transform() : nullptr);
    object->transform()->SetPositionAndRotation(objectData.Position, objectData.Rotation);
    object->transform()->SetLocalScale(objectData.Scale);
    object->SetActive(true);
    customObjects.emplace_back(object);
}

void ActiveRoom::RegisterExitPoint(ExitPointBehaviour* exitPoint) {
    // There is no check for duplicates: an exit registered twice is listed, initialised and later
    // unloaded twice.
    exitPoints.emplace_back(exitPoint);
    exitPoint->Initialise();
}

void ActiveRoom::InitialiseDrop(const std::vector<Ironpact::DropData>& enemyDrop,
                                const std::vector<Ironpact::DropData>& chestDrop) {
    // One snapshot serves the whole method, so the number of coin shares matches the enemies they
    // are handed to.
    const std::vector<Ironpact::IEnemyBehavior*> roomEnemies = Enemies();
    // Clears earlier drops first, so that a second call does not add to them.
    for (Ironpact::IEnemyBehavior* enemy : roomEnemies) {
        enemy->ResetDrop();
    }
    for (const Ironpact::DropData& drop : enemyDrop) {
        // Coins are spread over all enemies, while any other drop goes whole to one carrier. With
        // three enemies, a coin drop becomes three shares and enemy j gets parts[j].
        if (drop.IsCoins()) {
            const std::vector<int> parts =
                LevelController::SplitIntEqually(drop.amount, static_cast<int>(roomEnemies.size()));
            for (std::size_t j = 0; j < roomEnemies.size(); ++j) {
                Ironpact::DropData share;
                share.dropType = Ironpact::DropableItemType::Currency;
                share.currencyType = Ironpact::DropData::COINS;
                share.amount = parts[j];
                roomEnemies[j]->AddDrop(share);
            }
            continue;
        }
        if (Ironpact::IEnemyBehavior* carrier = GetEnemyForSpecialReward()) {
            carrier->AddDrop(drop);
        } else {
            Engine::Debug::LogWarning("[Level] A room without enemies cannot carry a special drop; skipped");
        }
    }
    // Each chest is given the complete chest list; it is not divided between them.
    for (Ironpact::AbstractChestBehavior* chest : Chests()) {
        chest->Init(chestDrop);
    }
}

Ironpact::IEnemyBehavior* ActiveRoom::GetEnemyForSpecialReward() {
    // The tier is the outer loop, so a boss late in the list still wins over an elite spawned
    // before it. Within a tier the first spawned is taken.
    for (const Ironpact::EnemyTier tier : {Ironpact::EnemyTier::Boss, Ironpact::EnemyTier::Elite}) {
        for (const RoomEnemy& enemy : enemies) {
            if (enemy.Get() && enemy.behavior->Tier() == tier) {
                return enemy.behavior;
            }
        }
    }
    Ironpact::IEnemyBehavior* farthest = nullptr;
    float farthestZ = 0.0f;
    for (const RoomEnemy& enemy : enemies) {
        if (!enemy.Get()) {
            continue;
        }
        const float z = enemy.object->transform()->position().z;
        // The first live enemy is accepted whatever its z; otherwise the starting 0 would shut out
        // a room lying at negative z. With z = -5 and then -2, the second wins. Equal values keep
        // the earlier enemy.
        if (!farthest || z > farthestZ) {
            farthest = enemy.behavior;
            farthestZ = z;
        }
    }
    return farthest;
}

void ActiveRoom::ActivateEnemies() {
    // Reaches every enemy that still exists, including those SpawnEnemy has already initialised.
    // The loop runs over a copy, so a change to the room's list during Initialise does not break
    // it.
    for (Ironpact::IEnemyBehavior* enemy : Enemies()) {
        enemy->Initialise();
    }
}

void ActiveRoom::DestroyEnemies() {
    for (const RoomEnemy& enemy : enemies) {
        if (enemy.Get()) {
            // Unload runs while the enemy's object still exists, hence before Destroy. Enemies
            // whose object is already gone are skipped, as their behavior pointer is no longer
            // valid.
            enemy.behavior->Unload();
            Engine::Destroy(enemy.object.Get());
        }
    }
    enemies.clear();
}

void ActiveRoom::ClearEnemies() {
    DestroyEnemies();
}

void ActiveRoom::Unload() {
    for (const Engine::Ref<Engine::GameObject>& object : activeObjects) {
        if (object) {
            // Pooled objects are taken out from under the level root and switched off, not
            // destroyed, because they belong to their pool.
            object->transform()->SetParent(nullptr);
            object->SetActive(false);
        }
    }
    activeObjects.clear();
    DestroyEnemies();
    // Only the references are dropped; the chest objects were already switched off with
    // activeObjects above.
    chests.clear();
    for (const Engine::Ref<ExitPointBehaviour>& exitPoint : exitPoints) {
        if (exitPoint) {
            exitPoint->Unload();
        }
    }
    exitPoints.clear();
    UnloadCustomObjects();
}

void ActiveRoom::UnloadCustomObjects() {
    for (const Engine::Ref<Engine::GameObject>& object : customObjects) {
        if (object) {
            Engine::Destroy(object.Get());
        }
    }
    customObjects.clear();
}

// Filters by IsDead, whereas AreAllEnemiesDead asks CountsAsAliveInRoom, so an empty result here
// need not mean that the room counts as cleared.
std::vector<Ironpact::IEnemyBehavior*> ActiveRoom::GetAliveEnemies() {
    std::vector<Ironpact::IEnemyBehavior*> alive;
    for (Ironpact::IEnemyBehavior* enemy : Enemies()) {
        if (!enemy->IsDead()) {
            alive.push_back(enemy);
        }
    }
    return alive;
}

bool ActiveRoom::AreAllEnemiesDead() {
    for (Ironpact::IEnemyBehavior* enemy : Enemies()) {
        if (enemy->CountsAsAliveInRoom()) {
            return false;
        }
    }
    return true;
}

// The pointers are plain and valid only while their enemies exist, so call again after enemies may
// have been destroyed and do not store the result.
std::vector<Ironpact::IEnemyBehavior*> ActiveRoom::Enemies() {
    std::vector<Ironpact::IEnemyBehavior*> live;
    for (const RoomEnemy& enemy : enemies) {
        if (Ironpact::IEnemyBehavior* behavior = enemy.Get()) {
            live.push_back(behavior);
        }
    }
    return live;
}

std::vector<Ironpact::AbstractChestBehavior*> ActiveRoom::Chests() {
    std::vector<Ironpact::AbstractChestBehavior*> live;
    for (const Engine::Ref<Ironpact::AbstractChestBehavior>& chest : chests) {
        if (chest) {
            live.push_back(chest.Get());
        }
    }
    return live;
}

std::vector<ExitPointBehaviour*> ActiveRoom::ExitPoints() {
    std::vector<ExitPointBehaviour*> live;
    for (const Engine::Ref<ExitPointBehaviour>& exitPoint : exitPoints) {
        if (exitPoint) {
            live.push_back(exitPoint.Get());
        }
    }
    return live;
}

std::vector<Engine::GameObject*> ActiveRoom::CustomObjects() {
    std::vector<Engine::GameObject*> live;
    for (const Engine::Ref<Engine::GameObject>& object : customObjects) {
        if (object) {
            live.push_back(object.Get());
        }
    }
    return live;
}

std::vector<Engine::GameObject*> ActiveRoom::ActiveObjects() {
    std::vector<Engine::GameObject*> live;
    for (const Engine::Ref<Engine::GameObject>& object : activeObjects) {
        if (object) {
            live.push_back(object.Get());
        }
    }
    return live;
}

}  // namespace Lumaris::LevelSystem

/*
 * Builds the rooms of both game worlds and checks that they can be played and follow the intended
 * progression. The fixture loads the full records and reaches the worlds through the game
 * settings. The first test instantiates one room at a time, bakes its mesh, asks whether positions
 * are on it and connected, casts rays at its obstacles, and destroys it before the next. The
 * second reads only the records and compares counts, bosses and rewards from level to level. The
 * SCOPED_TRACE numbers start at one, unlike the indices in the code.
 */
#include <gtest/gtest.h>

#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <set>

#include "app/GameTypes.h"
#include "engine/app/EngineComponents.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/testing/TestWorld.h"
#include "gameplay/game/GameplayTypes.h"
#include "gameplay/level/GameSettings.h"
#include "gameplay/level/LevelTypes.h"
#include "progression/previews/GameSprites.h"

namespace Lumaris::LevelSystem {
namespace {

// As layer bits, 768 is 8 and 9, while 0x148 is 3, 6 and 8. Bit 8 is the only layer they share, so
// the room test casts its rays once with each mask.
constexpr int kEnemyMask = 768;     // what enemies' sight and shots stop at
constexpr int kPlayerMask = 0x148;  // what the character's shots stop at

class ShippedWorldsTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterLevelTypes();
        Engine::RegisterEngineComponents();
        Lumaris::Ironpact::GameSprites::Load();
        Ironpact::RegisterGameTypes();  // the settings name the player template
        database_.Load({"records", "templates", "levels"});
        levels_ = database_.Get<GameSettings>("game_settings").LevelsDatabase();
        // Has to run before the tests call GetWorld or look up items by hash.
        levels_->Initialise();
    }

    static bool OnMesh(const Engine::Vector3& point) {
        Engine::NavMeshHit hit;
        return Engine::NavMesh::SamplePosition(point, hit, 0.5f, Engine::NavMesh::AllAreas);
    }
    // A walk on the mesh from one point to the other ends at the other.
    static bool Reachable(const Engine::Vector3& from, const Engine::Vector3& to) {
        // OnMesh only shows that a point is near some walkable polygon, which may be an island.
        // This asks Detour for a path between two points; the query belongs to the mesh built
        // last, so a surface must exist by now.
        dtNavMeshQuery* query = Engine::NavMesh::Query();
        dtQueryFilter filter;
        // Detour takes half sizes, so the search box is 1 wide, 2 high and 1 deep around each
        // point.
        const float extents[3] = {0.5f, 1.0f, 0.5f};
        dtPolyRef start = 0;
        dtPolyRef end = 0;
        float nearest[3];
        // Passing the address of x relies on Vector3 storing x, y and z as three consecutive
        // floats. If no polygon lies in the box, the reference stays 0 and the final check fails.
        query->findNearestPoly(&from.x, extents, &filter, &start, nearest);
        query->findNearestPoly(&to.x, extents, &filter, &end, nearest);
        // A path of more than 512 polygons is cut off before its end, and so counts as not
        // reachable.
        dtPolyRef path[512];
        int count = 0;
        // Detour reports success even when it only gets close to the target, marking the result as
        // partial. That is why the return value also rejects partial paths and requires the last
        // polygon to be the target's. The count is tested before path[count - 1] is read.
        const dtStatus status = query->findPath(start, end, &from.x, &to.x, &filter, path, &count, 512);
        return start && end && dtStatusSucceed(status) && !(status & DT_PARTIAL_RESULT) && count > 0 &&
               path[count - 1] == end;
    }

    Engine::TestWorld world_{0.02f};
    Engine::AssetDatabase database_;
    LevelsDatabase* levels_ = nullptr;
};

// Every room builds a floor the character, its enemies and its chest stand on, with the gate reachable
// from the spawn point, and its walls and obstacles stop both kinds of shots.
TEST_F(ShippedWorldsTest, EveryRoomBuildsAMeshWithEverythingOnItAndTheGateReachable) {
    ASSERT_EQ(levels_->GetWorldsAmount(), 2);
    for (int w = 0; w < 2; ++w) {
        WorldData& world = *levels_->GetWorld(w);
        for (std::size_t l = 0; l < world.levels.size(); ++l) {
            for (std::size_t r = 0; r < world.levels[l].rooms.size(); ++r) {
                SCOPED_TRACE(testing::Message()
                             << "world " << w + 1 << " level " << l + 1 << " room " << r + 1);
                const RoomData& room = world.levels[l].rooms[r];
                Engine::GameObject* root = Engine::GameObject::Create("[LEVEL]");
                // Takes the position of the item on the Interactable layer. If a room had several,
                // the last one would be kept.
                Engine::Vector3 gate{0.0f};
                std::vector<Engine::Vector3> blockers;
                for (const ItemEntityData& entity : room.itemEntities) {
                    LevelItem* item = world.GetLevelItem(entity.Hash);
                    ASSERT_NE(item, nullptr) << entity.Hash;
                    Engine::GameObject* placed = Engine::Instantiate(*item->Prefab(), entity.Position,
                                                                     entity.Rotation, root->transform());
                    placed->transform()->SetLocalScale(entity.Scale);
                    // Walls share the Obstacle layer and are told apart by size: a scale of 3 or
                    // more in x or z means a wall. An item scaled 1 by 2 is a blocker, one scaled
                    // 0.5 by 20 is not.
                    if (placed->layer() == Engine::LayerMask::NameToLayer("Obstacle") &&
                        entity.Scale.z < 3.0f && entity.Scale.x < 3.0f) {
                        blockers.push_back(entity.Position);  // an obstacle, not a wall
                    }
                    if (placed->layer() == Engine::LayerMask::NameToLayer("Interactable")) {
                        gate = entity.Position;
                    }
                }
                // The world steps once with the room in place before the mesh is built and any ray
                // is cast.
                world_.Step();
                Engine::NavMeshData data;
                auto* surface = root->AddComponent<Engine::NavMeshSurface>();
                surface->collectObjects = Engine::CollectObjects::Children;
                surface->layerMask = 1 << Engine::LayerMask::NameToLayer("Ground");
                surface->overrideVoxelSize = true;
                surface->voxelSize = 0.2f;
                surface->SetNavMeshData(&data);
                ASSERT_TRUE(surface->BuildNavMesh());
                EXPECT_TRUE(OnMesh(room.spawnPoint));
                for (const EnemyEntityData& enemy : room.enemyEntities) {
                    EXPECT_TRUE(OnMesh(enemy.Position)) << enemy.Position.x << ", " << enemy.Position.z;
                    // Being on the mesh is not enough: an enemy on a cut-off patch of floor could
                    // neither reach the character nor be reached.
                    EXPECT_TRUE(Reachable(room.spawnPoint, enemy.Position));
                }
                for (const ChestEntityData& chest : room.chestEntities) {
                    EXPECT_TRUE(OnMesh(chest.Position));
                }
                EXPECT_TRUE(Reachable(room.spawnPoint, gate)) << gate.z;
                // An empty list would let the ray checks below pass without casting at an
                // obstacle.
                EXPECT_FALSE(blockers.empty());
                for (const int mask : {kEnemyMask, kPlayerMask}) {
                    for (const Engine::Vector3& blocker : blockers) {
                        // The ray starts 3 units before the obstacle and runs 6 units along z, so
                        // for one at z = 10 it covers 7 to 13. The low height of 0.6 requires that
                        // even short obstacles stop shots. Whatever is hit first counts, including
                        // another obstacle in between.
                        const Engine::Vector3 from{blocker.x, 0.6f, blocker.z - 3.0f};
                        EXPECT_TRUE(Engine::Physics::Raycast(from, {0, 0, 1}, 6.0f, mask)) << mask;
                    }
                    // Cast sideways from halfway to the gate, towards positive x only. It shows
                    // that something closes that side within 30 units.
                    const Engine::Vector3 middle{0.0f, 0.6f, gate.z * 0.5f};
                    EXPECT_TRUE(Engine::Physics::Raycast(middle, {1, 0, 0}, 30.0f, mask)) << "wall, " << mask;
                }
                // Must come before the data goes out of scope, since the surface points to it, and
                // before the next room is built at the same place.
                Engine::DestroyImmediate(root);
            }
        }
    }
}

// The shape of the two worlds: ten levels; one room at first, two or three later; bosses ending levels
// 5 and 10; two to six enemies a room; rising rewards; at most one chest a room, two rewarded a world.
TEST_F(ShippedWorldsTest, TheLevelsFollowTheWorldsPlan) {
    // Indexed by world: type 100 ends levels in the first and 101 in the second. Enemy types from
    // 100 up count as bosses below.
    const int bosses[] = {100, 101};
    for (int w = 0; w < 2; ++w) {
        SCOPED_TRACE(w + 1);
        WorldData& world = *levels_->GetWorld(w);
        ASSERT_EQ(world.levels.size(), 10u);
        std::set<std::string> templates;
        for (const LevelItem& item : world.items) {
            // insert reports false for a name already in the set, so two items of one world can't
            // share a template.
            EXPECT_TRUE(templates.insert(item.Prefab()->name()).second);
        }
        int rewarded = 0;
        int previousCoins = 0;
        int previousXp = 0;
        // Starts at -1 because the comparison is strict and the first level may require 0. Coins
        // and XP start at 0, so the first level has to give more than nothing.
        int previousRequired = -1;
        for (std::size_t l = 0; l < world.levels.size(); ++l) {
            SCOPED_TRACE(l + 1);
            const LevelData& level = world.levels[l];
            const std::size_t rooms = level.rooms.size();
            EXPECT_TRUE(l < 2 ? rooms == 1 : (rooms == 2 || rooms == 3)) << rooms;
            // Indices 4 and 9 are levels 5 and 10.
            const bool boss = l == 4 || l == 9;
            EXPECT_EQ(level.Type(), boss ? LevelType::Boss : LevelType::Default);
            for (std::size_t r = 0; r < rooms; ++r) {
                const RoomData& room = level.rooms[r];
                int regular = 0;
                int bossCount = 0;
                for (const EnemyEntityData& enemy : room.enemyEntities) {
                    (enemy.EnemyType >= 100 ? bossCount : regular) += 1;
                    if (enemy.EnemyType >= 100) {
                        EXPECT_EQ(enemy.EnemyType, bosses[w]);
                    }
                    // Elite enemies may appear from the fourth level on.
                    EXPECT_TRUE(l >= 3 || !enemy.IsElite);
                }
                // The conditional applies to the whole condition: one boss in the last room of a
                // boss level, none in any other room.
                EXPECT_EQ(bossCount, boss && r + 1 == rooms ? 1 : 0);
                // Bosses are counted apart, so a boss room still needs at least two regular
                // enemies and may hold seven enemies in all.
                EXPECT_GE(regular, 2);
                EXPECT_LE(regular, 6);
                EXPECT_LE(room.chestEntities.size(), 1u);
                for (const ChestEntityData& chest : room.chestEntities) {
                    rewarded += chest.ChestType == LevelChestType::Rewarded ? 1 : 0;
                }
            }
            const int coins = level.GetCoinsReward();
            EXPECT_GE(coins, 30);
            EXPECT_LE(coins, 300);
            // Strictly greater, so two levels in a row with equal rewards fail. The same holds for
            // XP and for the required upgrades.
            EXPECT_GT(coins, previousCoins);
            EXPECT_GT(level.XPAmount(), previousXp);
            EXPECT_GT(level.RequiredUpg(), previousRequired);
            previousCoins = coins;
            previousXp = level.XPAmount();
            previousRequired = level.RequiredUpg();
        }
        // The count runs over all levels of one world and starts again for the next.
        EXPECT_EQ(rewarded, 2);
    }
}

}  // namespace
}  // namespace Lumaris::LevelSystem

/*
 * Runs the sample world through loading, navigation, physics and error reporting. The fixture
 * registers the types and loads the sample records; the room tests then look up each placed item
 * by its hash, instantiate its prefab under one root object and query the result. Physics and
 * NavMesh are reached through static calls, so a room has to be destroyed before another one is
 * examined. The last test stands apart from the fixture and feeds broken records to a fresh
 * database, expecting a JsonError that points at the fault.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/app/EngineComponents.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/ProjectLayers.h"
#include "engine/reflect/JsonError.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "gameplay/level/GameSettings.h"
#include "gameplay/level/LevelTypes.h"

namespace Lumaris::LevelSystem {
namespace {

class SampleWorldTest : public ::testing::Test {
protected:
    // Types are registered before the records are loaded, since each record names its type and is
    // turned into an object of it.
    void SetUp() override {
        RegisterLevelTypes();
        Engine::RegisterEngineComponents();
        database_.Load({"sample_levels"});
    }

    Engine::TestWorld world_{0.02f};
    Engine::AssetDatabase database_{IRONPACT_TEST_DATA};
};

TEST_F(SampleWorldTest, RecordsLoadAndLinkUp) {
    GameSettings& settings = database_.Get<GameSettings>("game_settings");
    LevelsDatabase* levels = settings.LevelsDatabase();
    ASSERT_NE(levels, nullptr);
    // Initialise precedes the lookups on the database and on its world. The item lookups by hash
    // and the link from a level back to its world are checked only after it.
    levels->Initialise();
    ASSERT_EQ(levels->GetWorldsAmount(), 1);
    WorldData* world = levels->GetWorld(0);
    ASSERT_EQ(world->levels.size(), 3u);
    for (std::size_t i = 0; i < world->levels.size(); ++i) {
        // The sample is laid out so that level i has i + 1 rooms: one, two and three.
        EXPECT_EQ(world->levels[i].rooms.size(), i + 1);
        EXPECT_EQ(world->levels[i].World(), world);
        for (const RoomData& room : world->levels[i].rooms) {
            EXPECT_FALSE(room.enemyEntities.empty());
            for (const ItemEntityData& entity : room.itemEntities) {
                // An entity stores only a hash, so a hash without an item in the world would leave
                // nothing to instantiate when the room is built.
                EXPECT_NE(world->GetLevelItem(entity.Hash), nullptr) << entity.Hash;
            }
        }
    }
    EXPECT_EQ(world->levels[2].Type(), LevelType::Boss);
    EXPECT_EQ(world->levels[1].GetCoinsReward(), 60);
    EXPECT_EQ(world->levels[1].GetChestsAmount(true), 1);
    // An unknown hash gives null, which is why the loop above has to check each placed entity.
    EXPECT_EQ(world->GetLevelItem(9999), nullptr);
    EXPECT_NE(settings.NavMeshData(), nullptr);
    EXPECT_EQ(settings.BackWallCollider()->name(), "BackWall");
    // The surfaces built in the tests below set the same voxel size by hand, so this ties them to
    // the record.
    EXPECT_EQ(database_.Get<Engine::NavMeshBuildSettings>("navigation_agent").voxelSize, 0.2f);
}

// Every room of the sample, built from its items, has a walkable floor around its spawn point, and its
// crates stand in the way.
TEST_F(SampleWorldTest, EveryRoomBuildsANavigationSurface) {
    WorldData& world = database_.Get<WorldData>("world_sample");
    world.Initialise();
    for (std::size_t l = 0; l < world.levels.size(); ++l) {
        for (std::size_t r = 0; r < world.levels[l].rooms.size(); ++r) {
            SCOPED_TRACE(testing::Message() << "level " << l << " room " << r);
            const RoomData& room = world.levels[l].rooms[r];
            Engine::GameObject* root = Engine::GameObject::Create("[LEVEL]");
            for (const ItemEntityData& entity : room.itemEntities) {
                Engine::GameObject* placed =
                    Engine::Instantiate(*world.GetLevelItem(entity.Hash)->Prefab(), entity.Position,
                                        entity.Rotation, root->transform());
                // Instantiate takes position and rotation only. The scale must be set before the
                // surface is built, or the floor and the crates would be baked at the size of
                // their prefabs.
                placed->transform()->SetLocalScale(entity.Scale);
            }
            // The surface holds a pointer to this object, so the root is destroyed at the end of
            // the loop body, while the data still exists.
            Engine::NavMeshData data;
            auto* surface = root->AddComponent<Engine::NavMeshSurface>();
            surface->collectObjects = Engine::CollectObjects::Children;
            // NameToLayer gives a layer's index, while layerMask is a set of bits, so the index is
            // turned into a bit by the shift.
            surface->layerMask = 1 << Engine::LayerMask::NameToLayer("Ground");
            surface->overrideVoxelSize = true;
            surface->voxelSize = 0.2f;
            surface->SetNavMeshData(&data);
            ASSERT_TRUE(surface->BuildNavMesh());
            Engine::NavMeshHit hit;
            // The spawn point must have walkable floor within 0.3 units.
            EXPECT_TRUE(
                Engine::NavMesh::SamplePosition(room.spawnPoint, hit, 0.3f, Engine::NavMesh::AllAreas));
            // Relies on the order of the sample data: the seventh item of each room has to be a
            // crate. Items inserted before it would make this check look at something else.
            const ItemEntityData& crate = room.itemEntities[6];
            // The crate's centre must have no walkable floor within 0.3 units, which shows that
            // the crate cut a hole in the mesh.
            EXPECT_FALSE(
                Engine::NavMesh::SamplePosition(crate.Position, hit, 0.3f, Engine::NavMesh::AllAreas));
            // Removed at once, so that neither the floor nor the colliders of this room can answer
            // queries made for the next one.
            Engine::DestroyImmediate(root);
        }
    }
}

// Ties the line of fire test to the hash of the wall item in the sample records; the two have to
// change together.
constexpr int kWallHash = 1002;

// Returns a root that the caller must destroy. The world has to be initialised already, because
// the lookup result is dereferenced without a null check.
Engine::GameObject* BuildRoom(WorldData& world, const RoomData& room) {
    Engine::GameObject* root = Engine::GameObject::Create("[LEVEL]");
    for (const ItemEntityData& entity : room.itemEntities) {
        Engine::GameObject* placed = Engine::Instantiate(*world.GetLevelItem(entity.Hash)->Prefab(),
                                                         entity.Position, entity.Rotation, root->transform());
        placed->transform()->SetLocalScale(entity.Scale);
    }
    return root;
}

// The caller owns the data and has to keep it alive until the root, which now carries the surface,
// is destroyed.
bool BuildSurface(Engine::GameObject& root, Engine::NavMeshData& data) {
    auto* surface = root.AddComponent<Engine::NavMeshSurface>();
    surface->collectObjects = Engine::CollectObjects::Children;
    surface->layerMask = 1 << Engine::LayerMask::NameToLayer("Ground");
    surface->overrideVoxelSize = true;
    surface->voxelSize = 0.2f;
    surface->SetNavMeshData(&data);
    return surface->BuildNavMesh();
}

// The guns' line of fire (mask 768) stops at the sample's walls, which stand on the obstacle layer.
TEST_F(SampleWorldTest, TheLineOfFireStopsAtTheWalls) {
    WorldData& world = database_.Get<WorldData>("world_sample");
    world.Initialise();
    const RoomData& room = world.levels[0].rooms[0];
    Engine::GameObject* root = BuildRoom(world, room);
    world_.Step();
    int walls = 0;
    for (const ItemEntityData& entity : room.itemEntities) {
        if (entity.Hash != kWallHash) {
            continue;
        }
        ++walls;
        // Across the wall's thin side, from a step in front of it on the room's side, at chest height.
        const bool thinInX = entity.Scale.x < entity.Scale.z;
        const Engine::Vector3 to(entity.Position.x, 1.0f, entity.Position.z);
        // Picks the side that faces the spawn point. With the spawn at x = 0 and a wall at x = -5,
        // side is 1 and the ray starts at x = -3.5, heading towards negative x.
        const float side =
            thinInX ? (room.spawnPoint.x < to.x ? -1.0f : 1.0f) : (room.spawnPoint.z < to.z ? -1.0f : 1.0f);
        const Engine::Vector3 from =
            to + (thinInX ? Engine::Vector3(side * 1.5f, 0, 0) : Engine::Vector3(0, 0, side * 1.5f));
        Engine::RaycastHit hit;
        ASSERT_TRUE(Engine::Physics::Raycast(from, to - from, hit, 100.0f, 768))
            << "wall at " << to.x << ", " << to.z;
        // The ray should end on the near face, half a thickness from the centre. A wall 0.5 thick
        // allows 0.25 plus 0.01 for rounding; anything hit earlier, such as a crate, falls outside
        // this range.
        const float halfThickness = (thinInX ? entity.Scale.x : entity.Scale.z) * 0.5f + 0.01f;
        EXPECT_NEAR(thinInX ? hit.point.x : hit.point.z, thinInX ? to.x : to.z, halfThickness)
            << "the ray stops at the wall at " << to.x << ", " << to.z;
        // Mask 768 holds two layers, bits 8 and 9, so a hit alone does not prove which of them
        // stopped the ray.
        EXPECT_EQ(hit.collider->gameObject()->layer(), Engine::LayerMask::NameToLayer("Obstacle"));
    }
    // Without this the test would pass with nothing checked if no item had the wall's hash.
    EXPECT_GT(walls, 0);
    Engine::DestroyImmediate(root);
}

// A character bound to the navigation mesh and pushed into a wall every frame (its code moves the
// transform, as the player's movement does) stays on the walkable floor.
TEST_F(SampleWorldTest, ACharacterPushedIntoAWallStaysOnTheWalkableArea) {
    WorldData& world = database_.Get<WorldData>("world_sample");
    world.Initialise();
    const RoomData& room = world.levels[0].rooms[0];
    Engine::GameObject* root = BuildRoom(world, room);
    Engine::NavMeshData data;
    ASSERT_TRUE(BuildSurface(*root, data));
    Engine::GameObject* character = Engine::GameObject::Create("Character");
    auto* agent = character->AddComponent<Engine::NavMeshAgent>();
    // The agent has to be put on the mesh before the pushing starts; Warp reports failure if it
    // can't be placed there.
    ASSERT_TRUE(agent->Warp(room.spawnPoint));
    world_.Step();

    // The character is not put back between pushes, so each one starts where the last ended. The
    // third push is diagonal and not normalised, so it moves about 1.4 times as far per frame.
    const Engine::Vector3 pushes[] = {{-1, 0, 0}, {1, 0, 0}, {-1, 0, 1}, {0, 0, -1}};
    for (const Engine::Vector3& push : pushes) {
        for (int frame = 0; frame < 200; ++frame) {
            Engine::Transform& transform = *character->transform();
            // With a frame of 0.02 seconds this is 0.12 units per frame and 24 over the 200
            // frames, enough to press on long after a nearby wall is reached.
            transform.SetPosition(transform.position() + push * (6.0f * world_.FrameDelta()));
            world_.Step();
            Engine::NavMeshHit hit;
            // The position is read after the step, by which time the agent must have pulled the
            // character back. The radius of 0.05 is smaller than one frame's move, so a full
            // uncorrected push off the edge is noticed.
            ASSERT_TRUE(
                Engine::NavMesh::SamplePosition(transform.position(), hit, 0.05f, Engine::NavMesh::AllAreas))
                << "left the walkable area at " << transform.position().x << ", " << transform.position().z
                << " (frame " << frame << ")";
            ASSERT_TRUE(agent->isOnNavMesh());
        }
    }
    Engine::DestroyImmediate(character);
    Engine::DestroyImmediate(root);
}

// Broken level data: the error names the file and the JSON path of the fault.
TEST(LevelRecordErrorsTest, NameTheFileAndJsonPath) {
    RegisterLevelTypes();
    struct Case {
        const char* name;
        // Pasted in after a comma, so it can't be empty and must not begin with a comma itself.
        std::string world;  // the members of a world record after its id and type
        const char* path;
    };
    const std::string room = R"({"spawnPoint":[0,0,0]})";
    const std::string chest = R"({"IsInited":true,"ChestType":0})";
    // Paths count from zero and name the element that breaks the rule, not the one before it: of
    // two chests in a room the second is blamed, and for the hashes 7, 8, 7 it is item 2. The
    // other values are kept valid, so that the expected fault is the one reported.
    const Case cases[] = {
        {"no rooms", R"("levels":[{"rooms":[]}])", "/levels/0/rooms"},
        {"two chests",
         R"("levels":[{"rooms":[)" + room + R"(,{"chestEntities":[)" + chest + "," + chest + "]}]}]",
         "/levels/0/rooms/1/chestEntities/1"},
        {"heal chance", R"("levels":[{"rooms":[)" + room + R"(],"healSpawnPercent":1.5}])",
         "/levels/0/healSpawnPercent"},
        {"repeated hash", R"("items":[{"hash":7},{"hash":8},{"hash":7}])", "/items/2/hash"},
        {"unknown field", R"("levels":[{"rooms":[)" + room + R"(],"xp":3}])", "/levels/0/xp"},
        {"wrong kind", R"("levels":[{"rooms":[{"spawnPoint":"here"}]}])", "/levels/0/rooms/0/spawnPoint"},
        {"dangling template", R"("items":[{"prefab":"missing_template","hash":1}])", "/items/0/prefab"},
    };
    Engine::TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Opening the stream truncates the file, so each case replaces the record of the previous
        // one.
        std::ofstream(folder / "world.json")
            << R"({"id":"world_broken","type":"WorldData",)" << c.world << "}";
        Engine::AssetDatabase database(folder.Path());
        try {
            database.Load({"world.json"});
            // Reached only when the broken record loads without an error. It records a failure but
            // throws nothing, so the loop goes on to the next case.
            ADD_FAILURE() << "loaded";
        } catch (const Engine::JsonError& error) {
            // Searches for the file name instead of comparing the whole source, which may carry
            // the temporary folder's path.
            EXPECT_NE(error.source().find("world.json"), std::string::npos) << error.source();
            EXPECT_EQ(error.path(), c.path) << error.what();
        }
    }
}

}  // namespace
}  // namespace Lumaris::LevelSystem

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/ProjectLayers.h"
#include "engine/reflect/JsonError.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "gameplay/level/GameSettings.h"
#include "gameplay/level/LevelTypes.h"
#include "gameplay/navigation/NavigationTypes.h"

namespace Lumaris::LevelSystem {
namespace {

class SampleWorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterLevelTypes();
        RegisterNavigationTypes();
        database_.Load({"sample_levels"});
    }

    Engine::TestWorld world_{0.02f};
    Engine::AssetDatabase database_{IRONPACT_TEST_DATA};
};

TEST_F(SampleWorldTest, RecordsLoadAndLinkUp) {
    GameSettings& settings = database_.Get<GameSettings>("game_settings");
    LevelsDatabase* levels = settings.LevelsDatabase();
    ASSERT_NE(levels, nullptr);
    levels->Initialise();
    ASSERT_EQ(levels->GetWorldsAmount(), 1);
    WorldData* world = levels->GetWorld(0);
    ASSERT_EQ(world->levels.size(), 3u);
    for (std::size_t i = 0; i < world->levels.size(); ++i) {
        EXPECT_EQ(world->levels[i].rooms.size(), i + 1);
        EXPECT_EQ(world->levels[i].World(), world);
        for (const RoomData& room : world->levels[i].rooms) {
            EXPECT_FALSE(room.enemyEntities.empty());
            for (const ItemEntityData& entity : room.itemEntities) {
                EXPECT_NE(world->GetLevelItem(entity.Hash), nullptr) << entity.Hash;
            }
        }
    }
    EXPECT_EQ(world->levels[2].Type(), LevelType::Boss);
    EXPECT_EQ(world->levels[1].GetCoinsReward(), 60);
    EXPECT_EQ(world->levels[1].GetChestsAmount(true), 1);
    EXPECT_EQ(world->GetLevelItem(9999), nullptr);
    EXPECT_NE(settings.NavMeshData(), nullptr);
    EXPECT_EQ(settings.BackWallCollider()->name(), "BackWall");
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
                placed->transform()->SetLocalScale(entity.Scale);
            }
            Engine::NavMeshData data;
            auto* surface = root->AddComponent<Engine::NavMeshSurface>();
            surface->collectObjects = Engine::CollectObjects::Children;
            surface->layerMask = 1 << Engine::ProjectLayers::kGround;
            surface->overrideVoxelSize = true;
            surface->voxelSize = 0.2f;
            surface->SetNavMeshData(&data);
            ASSERT_TRUE(surface->BuildNavMesh());
            Engine::NavMeshHit hit;
            EXPECT_TRUE(
                Engine::NavMesh::SamplePosition(room.spawnPoint, hit, 0.3f, Engine::NavMesh::AllAreas));
            const ItemEntityData& crate = room.itemEntities[6];
            EXPECT_FALSE(
                Engine::NavMesh::SamplePosition(crate.Position, hit, 0.3f, Engine::NavMesh::AllAreas));
            Engine::DestroyImmediate(root);
        }
    }
}

// Broken level data: the error names the file and the JSON path of the fault.
TEST(LevelRecordErrorsTest, NameTheFileAndJsonPath) {
    RegisterLevelTypes();
    struct Case {
        const char* name;
        std::string world;  // the members of a world record after its id and type
        const char* path;
    };
    const std::string room = R"({"spawnPoint":[0,0,0]})";
    const std::string chest = R"({"IsInited":true,"ChestType":0})";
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
        std::ofstream(folder / "world.json")
            << R"({"id":"world_broken","type":"WorldData",)" << c.world << "}";
        Engine::AssetDatabase database(folder.Path());
        try {
            database.Load({"world.json"});
            ADD_FAILURE() << "loaded";
        } catch (const Engine::JsonError& error) {
            EXPECT_NE(error.source().find("world.json"), std::string::npos) << error.source();
            EXPECT_EQ(error.path(), c.path) << error.what();
        }
    }
}

}  // namespace
}  // namespace Lumaris::LevelSystem

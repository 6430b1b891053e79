/*
 * Checks the shipped enemy database and the templates it refers to. One test compares the stored
 * kinds with a fixed set; the other spawns each kind numbered below 100 twice, as a regular and as
 * an elite, and looks at its state, health, bar and mesh. The fixture registers the component
 * types before loading the records and clears the static managers afterwards, so each test starts
 * afresh.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "core/pool/PoolManager.h"
#include "core/tween/Tween.h"
#include "enemies/BaseEnemyBehavior.h"
#include "enemies/EnemiesDatabase.h"
#include "enemies/EnemiesTypes.h"
#include "enemies/bosses/BossesTypes.h"
#include "enemies/units/UnitsTypes.h"
#include "engine/app/EngineComponents.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/model/Model.h"
#include "engine/model/ModelLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestWorld.h"
#include "gameplay/game/GameplayTypes.h"
#include "presentation/ui/UITypes.h"
#include "progression/previews/GameSprites.h"

namespace Lumaris::Ironpact {
namespace {

// The regular kinds as the game ships them: the database names every kind once, and each template
// builds against the generated models, starts its machine on patrol and wears its elite look on demand.
class ShippedEnemiesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Lumaris::Ironpact::GameSprites::Load();
        Engine::RegisterEngineComponents();
        RegisterUITypes();
        RegisterUnitsTypes();
        RegisterEnemiesTypes();
        RegisterBossesTypes();
        RegisterGameplayTypes();
        Engine::ModelLibrary::SetFolder(std::filesystem::path(IRONPACT_BINARY_DIR) / "assets" / "models");
        assets.Load({"levels/looks.json", "templates/currency/coin_look.json", "records/bosses",
                     "records/enemies", "templates/units", "templates/projectiles", "templates/enemies"});
        // Tween is reached through static state, so every test creates its own here and releases
        // it in TearDown.
        Engine::GameObject::Create("Tween")->AddComponent<Tween>()->Init(100, 10, 10);
    }
    // Runs while the world and the assets still exist, since the fixture's members are destroyed
    // only after it returns.
    void TearDown() override {
        Tween::UnloadStatic();
        PoolManager::UnloadStatic();
        Engine::ModelLibrary::Clear();
    }

    Engine::TestWorld world{0.02f};
    Engine::AssetDatabase assets;
};

TEST_F(ShippedEnemiesTest, TheDatabaseHoldsEveryKindOnce) {
    auto& database = assets.Get<EnemiesDatabase>("enemies_database");
    std::set<int> kinds;
    for (const EnemyData& data : database.Enemies()) {
        // Inserting a value already in the set returns false in second, so a kind listed twice
        // fails here, while the set comparison below would not notice it.
        EXPECT_TRUE(kinds.insert(static_cast<int>(data.EnemyType())).second);
        EXPECT_NE(data.Prefab(), nullptr) << EnemyTypeName(data.EnemyType());
    }
    // The comparison is exact: adding, removing or renumbering a kind in the database means
    // changing this set too.
    EXPECT_EQ(kinds, (std::set<int>{0, 1, 2, 3, 4, 10, 11, 12, 100, 101}));
}

TEST_F(ShippedEnemiesTest, EachRegularKindPatrolsWithItsBarAndWearsGoldAsAnElite) {
    auto& database = assets.Get<EnemiesDatabase>("enemies_database");
    for (EnemyData& data : database.Enemies()) {
        if (static_cast<int>(data.EnemyType()) >= 100) {
            continue;
        }
        // This writes into the loaded database entry through the reference, so both passes below
        // start from 100 hp whatever the record says.
        data.stats.calculatedHp = 100;
        const std::string kind = EnemyTypeName(data.EnemyType());
        for (bool elite : {false, true}) {
            Engine::GameObject* object = Engine::Instantiate(*data.Prefab(), {0, 0, 0}, {1, 0, 0, 0});
            auto* enemy = object->GetComponent<BaseEnemyBehavior>();
            ASSERT_NE(enemy, nullptr) << kind;
            // The elite flag has to be set before Initialise, which applies the health and the
            // look that are checked below.
            enemy->SetEnemyData(&data, elite);
            enemy->Initialise();
            world.Step();
            EXPECT_EQ(enemy->EnemyType(), data.EnemyType()) << kind;
            ASSERT_NE(enemy->StateMachine(), nullptr) << kind;
            EXPECT_EQ(enemy->StateMachine()->GetCurentState(), 0) << kind;
            ASSERT_NE(enemy->HealthbarBehaviour(), nullptr) << kind;
            // The elite factor is read from the record: a factor of 2 would mean 200 health for
            // the elite and 100 for the regular.
            EXPECT_EQ(enemy->CurrentHealth(), elite ? 100.0f * data.stats.eliteHealthMult : 100.0f) << kind;
            // The name of the elite model comes from the enemy's own first pair; at(0) throws when
            // there is no pair, so a kind without an elite look fails the test.
            const auto expectedMesh =
                Engine::ModelLibrary::Get(enemy->eliteCase.pairs.at(0).eliteModel)->SkinnedMesh();
            // Comparing with the flag covers both passes: the elite must wear this mesh and the
            // regular must not.
            EXPECT_EQ(enemy->meshRenderer->sharedMesh() == expectedMesh, elite) << kind;
            EXPECT_TRUE(world.Log().Messages(Engine::LogType::Error).empty()) << kind;
            Engine::Destroy(object);
            // Destroy takes effect at the end of a frame, so this step removes the enemy before
            // the next one is spawned at the same place.
            world.Step();
        }
    }
}

}  // namespace
}  // namespace Lumaris::Ironpact

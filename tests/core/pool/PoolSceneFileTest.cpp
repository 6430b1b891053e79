// Pools, their holder and scene references written in scene files.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "core/extensions/SceneObject.h"
#include "core/pool/PoolManager.h"
#include "core/pool/PoolMultiple.h"
#include "core/pool/PoolTypes.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/SceneFile.h"
#include "engine/reflect/JsonError.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"

namespace PoolSceneFileTest {

// Wakes before the pool holder in the file's order, and takes a bullet at once.
class Shooter : public Engine::Behaviour {
public:
    Lumaris::SceneObject next;
    // Stays null when the pool was missing at the time of Awake, which is how the test can tell
    // the order of start-up afterwards.
    Engine::GameObject* bulletAtAwake = nullptr;

    void Awake() override {
        // Asking first keeps a missing pool from being logged as a failed lookup.
        if (Lumaris::PoolManager::PoolExists("Bullet")) {
            bulletAtAwake = Lumaris::PoolManager::GetPoolByName("Bullet")->GetPooledObject();
        }
    }
};
// Just `next` is listed, so a scene file can set it, while bulletAtAwake is left to Awake.
IRONPACT_REFLECT(Shooter, next)

// Keeps a weighted pool set up in the file.
class LootDropper : public Engine::Behaviour {
public:
    Lumaris::PoolMultiple::Settings loot;
    std::unique_ptr<Lumaris::PoolMultiple> pool;

    // The pool is built here and not in a constructor because `loot` has its values from the file
    // by the time the component wakes.
    void Awake() override { pool = std::make_unique<Lumaris::PoolMultiple>(loot); }
};
IRONPACT_REFLECT(LootDropper, loot)

class PoolSceneFileTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        Lumaris::RegisterPoolTypes();
        // The names registered here are the ones the scene texts below give as "type", so the two
        // must stay equal.
        Engine::ComponentRegistry::Register<Shooter>("PoolSceneTestShooter");
        Engine::ComponentRegistry::Register<LootDropper>("PoolSceneTestLoot");
    }
    void SetUp() override {
        Write("templates/pool.json", R"([{"id":"bullet","type":"ObjectTemplate","name":"Bullet"},
                                          {"id":"coin","type":"ObjectTemplate","name":"Coin"},
                                          {"id":"gem","type":"ObjectTemplate","name":"Gem"}])");
        // Scene files refer to templates by id, such as "bullet", so the templates have to be
        // loaded before a scene is built.
        database_.Load({"templates"});
    }
    void TearDown() override {
        // Scenes and the pool registry are both reached through static calls and outlive the
        // fixture, so each is reset here to keep one test from affecting the next.
        Engine::SceneManager::Reset();
        Lumaris::PoolManager::UnloadStatic();
    }

    void Write(const std::string& relative, const std::string& text) {
        std::filesystem::create_directories((folder_.Path() / relative).parent_path());
        // The stream is a temporary that closes at the end of the statement, so the text is
        // completely on disk before anything reads it.
        std::ofstream(folder_.Path() / relative) << text;
    }
    Engine::Scene& LoadScene(const std::string& name) {
        // The scene file must be written before this line: Builder already reads it, and throws a
        // JsonError if a reference in it cannot be resolved.
        Engine::SceneManager::SetBuildList({{name, Engine::SceneFile::Builder(database_, name)}});
        Engine::SceneManager::LoadScene(name);
        Engine::SceneManager::ProcessLoads();
        return Engine::SceneManager::GetActiveScene();
    }

    Engine::TempFolder folder_;
    Engine::TestWorld world_;
    // Must stay below folder_, since members are initialized in declaration order and this one
    // uses the folder's path.
    Engine::AssetDatabase database_{folder_.Path()};
};

TEST_F(PoolSceneFileTest, TheHolderStartsItsPoolsBeforeTheSceneWakes) {
    // The shooter stands before the pools in the file, so waking objects purely in file order
    // would find no pool yet. The container "Pools" is the object that carries the holder itself.
    Write("scenes/Arena.json", R"([
        {"name":"Shooter","components":[{"type":"PoolSceneTestShooter","next":{"scene":"Arena"}}]},
        {"name":"Pools","components":[{"type":"PoolSceneHolder","pools":[
            {"prefab":"bullet","objectsContainer":"Pools","name":"Bullet","capSize":true,"maxSize":2}]}]}])");
    Engine::Scene& scene = LoadScene("Arena");
    auto* shooter = scene.GetRootGameObjects()[0]->GetComponent<Shooter>();
    ASSERT_NE(shooter->bulletAtAwake, nullptr) << "the pool existed when the first object woke";
    EXPECT_EQ(shooter->bulletAtAwake->name(), "Bullet e0");
    EXPECT_EQ(shooter->bulletAtAwake->transform()->parent(), scene.GetRootGameObjects()[1]->transform());
    Lumaris::IPool* pool = Lumaris::PoolManager::GetPoolByName("Bullet");
    // The shooter still holds e0, so this request creates e1 and reaches the cap of 2.
    EXPECT_EQ(pool->GetPooledObject()->name(), "Bullet e1");
    EXPECT_EQ(pool->GetPooledObject(), nullptr) << "capped at 2";
    EXPECT_EQ(shooter->next.Name(), "Arena");
    EXPECT_EQ(shooter->next.Path(), "scenes/Arena.json");
}

TEST_F(PoolSceneFileTest, AWeightedPoolReadsItsTemplatesAndCap) {
    // With weights 0 and 3 a weighted pick goes to the gem. Once its single object is out, a
    // second pick gives nothing instead of turning to the coin, which can still be taken by its
    // index.
    Write("scenes/Loot.json", R"([{"name":"Loot","components":[{"type":"PoolSceneTestLoot","loot":{
        "multiPoolPrefabsList":[{"Prefab":"coin","Weight":0},{"Prefab":"gem","Weight":3}],
        "capSize":true,"maxSize":1,"name":"Loot"}}]}])");
    Engine::Scene& scene = LoadScene("Loot");
    Lumaris::PoolMultiple& pool = *scene.GetRootGameObjects()[0]->GetComponent<LootDropper>()->pool;
    Engine::GameObject* gem = pool.GetPooledObject();
    ASSERT_NE(gem, nullptr) << "the only template with weight";
    EXPECT_EQ(pool.GetPooledObject(), nullptr) << "one per template";
    EXPECT_NE(pool.GetPooledObject(0), nullptr) << "the coin's own list";
}

TEST_F(PoolSceneFileTest, ASceneReferenceToNoSceneFailsTheLoad) {
    Write(
        "scenes/Broken.json",
        R"([{"name":"Shooter","components":[{"type":"PoolSceneTestShooter","next":{"scene":"Nowhere"}}]}])");
    try {
        // The bad reference is found while the builder is made, before any scene is loaded.
        Engine::SceneFile::Builder(database_, "Broken");
        FAIL();
    } catch (const Engine::JsonError& error) {
        // The path leads through the file: first object, its first component, then the member
        // "scene" inside "next".
        EXPECT_EQ(error.path(), "/0/components/0/next/scene");
        EXPECT_EQ(error.problem(), "no scene \"Nowhere\"");
    }
}

}  // namespace PoolSceneFileTest

/*
 * Tests the static registry that maps a name to one pool, and how pools enter and leave it. A pool
 * built directly from a template registers while it is constructed; one built from Settings waits
 * until it is first used or its scene holder wakes. The first pool to take a name keeps it until
 * it is destroyed or the registry is emptied. Refusals are checked by exact log text, together
 * with what the registry still returns afterwards.
 */
#include "core/pool/PoolManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PoolTestWorld.h"
#include "core/pool/Pool.h"
#include "core/pool/PoolGeneric.h"
#include "core/pool/PoolMultiple.h"
#include "core/pool/PoolSceneHolder.h"
#include "engine/scene/Ref.h"

namespace PoolTest {
namespace {

using Lumaris::IPool;
using Lumaris::Pool;
using Lumaris::PoolManager;

class PoolManagerTest : public PoolTestWorld {};

TEST_F(PoolManagerTest, AddingATakenNameKeepsTheFirstPool) {
    Pool first(Template("bullet"));
    // Building from Settings does not start the pool, so this takes the used name without an error
    // and the one expected message comes from AddPool.
    Pool second(Pool::Settings{Template("coin"), nullptr, "Bullet", false, 10});
    PoolManager::AddPool(&second);

    EXPECT_EQ(Errors(),
              std::vector<std::string>{"[Pool] Adding a new pool failed. Name \"Bullet\" already exists."});
    EXPECT_EQ(PoolManager::GetPoolByName("Bullet"), &first);
}

// Every kind of pool refuses to start under a taken name and leaves the registry as it was.
TEST_F(PoolManagerTest, EveryPoolKindRefusesATakenName) {
    using Factory = std::function<std::unique_ptr<IPool>()>;
    // These are factories and not finished pools, because each pool must be constructed inside the
    // loop, after "Shared" has been taken and the log cleared.
    const std::vector<std::pair<std::string, Factory>> kinds = {
        {"Pool", [&] { return std::make_unique<Pool>(Template("coin"), "Shared"); }},
        {"PoolGeneric",
         [&] { return std::make_unique<Lumaris::PoolGeneric<Spark>>(Template("spark"), "Shared"); }},
        {"PoolMultiple",
         [&] {
             return std::make_unique<Lumaris::PoolMultiple>(
                 std::vector<Lumaris::MultiPoolPrefab>{{Template("coin"), 1, false}}, "Shared", nullptr);
         }},
    };
    for (const auto& [kind, make] : kinds) {
        SCOPED_TRACE(kind);
        Pool first(Template("bullet"), "Shared");
        Pool other(Template("gem"));
        world.Log().Clear();

        const std::unique_ptr<IPool> second = make();
        // Construction has already failed once and this request tries to start the pool again,
        // which is why the message is expected twice.
        EXPECT_EQ(second->GetPooledObject(), nullptr);

        EXPECT_EQ(Errors(),
                  (std::vector<std::string>{NameTakenMessage("Shared"), NameTakenMessage("Shared")}));
        EXPECT_EQ(PoolManager::GetPoolByName("Shared"), &first);
        EXPECT_EQ(PoolManager::GetPoolByName("Gem"), &other);
    }
}

TEST_F(PoolManagerTest, LookupOfAnUnknownNameIsReported) {
    EXPECT_EQ(PoolManager::GetPoolByName("Missing"), nullptr);
    // PoolExists answers without logging, so the single error below belongs to GetPoolByName.
    EXPECT_FALSE(PoolManager::PoolExists("Missing"));
    EXPECT_EQ(Errors(), std::vector<std::string>{"[Pool] Not found pool with name: 'Missing'"});
}

TEST_F(PoolManagerTest, NullPoolsAreReported) {
    PoolManager::AddPool(nullptr);
    PoolManager::DestroyPool(nullptr);
    EXPECT_EQ(
        Errors(),
        (std::vector<std::string>{
            "[Pool]: Attempted to add a null pool reference. Please ensure a valid IPool instance is "
            "provided.",
            "[Pool]: Attempted to destroy a null pool reference. Please ensure a valid IPool instance is "
            "provided."}));
}

TEST_F(PoolManagerTest, DestroyPoolClearsItAndFreesItsName) {
    Pool pool(Template("bullet"));
    // A Ref can still be asked whether its object lives after the object is gone, which a plain
    // pointer cannot.
    const Engine::Ref<Engine::GameObject> object = pool.GetPooledObject();
    PoolManager::DestroyPool(&pool);
    world.Step();

    EXPECT_FALSE(object.IsAlive());
    EXPECT_FALSE(PoolManager::HasPool("Bullet"));
    Pool successor(Template("coin"), "Bullet");
    EXPECT_EQ(PoolManager::GetPoolByName("Bullet"), &successor);
}

TEST_F(PoolManagerTest, DestroyingARefusedDuplicateKeepsTheRegisteredPool) {
    Pool first(Template("bullet"));
    Pool duplicate(Template("coin"), "Bullet");
    // Both pools carry the name "Bullet", so removing by name alone would throw out the first one;
    // the entry has to be compared with the pool itself.
    PoolManager::DestroyPool(&duplicate);

    EXPECT_EQ(PoolManager::GetPoolByName("Bullet"), &first);
}

TEST_F(PoolManagerTest, UnloadStaticForgetsPoolsButLeavesTheirObjects) {
    Pool pool(Template("bullet"));
    Engine::GameObject* object = pool.GetPooledObject();
    PoolManager::UnloadStatic();
    // The registry is empty by now, so this call reaches no pool and the bullet stays active.
    PoolManager::ReturnToPool();

    EXPECT_FALSE(PoolManager::HasPool("Bullet"));
    EXPECT_TRUE(object->activeSelf());
    // The pool still has its own list: e0 is in use there, so the next object is e1 and not a
    // second e0.
    EXPECT_EQ(pool.GetPooledObject()->name(), "Bullet e1");
}

TEST_F(PoolManagerTest, FormatNameUsesThePoolNameAndIndex) {
    EXPECT_EQ(PoolManager::FormatName("Bullet", 12), "Bullet e12");
}

TEST_F(PoolManagerTest, SceneHolderStartsItsPoolsAndDestroysThemWithItself) {
    Engine::GameObject* holderObject = Engine::GameObject::Create("Pools");
    // The object is switched off before the component is added, so the holder cannot wake until
    // its list of pools is filled.
    holderObject->SetActive(false);
    auto* holder = holderObject->AddComponent<Lumaris::PoolSceneHolder>();
    holder->pools.push_back(
        std::make_unique<Pool>(Pool::Settings{Template("bullet"), nullptr, "Bullet", false, 10}));
    holder->pools.push_back(
        std::make_unique<Pool>(Pool::Settings{Template("coin"), nullptr, "Coin", false, 10}));
    EXPECT_FALSE(PoolManager::HasPool("Bullet"));

    // Activation wakes the holder, which starts its pools and so registers their names.
    holderObject->SetActive(true);
    ASSERT_TRUE(PoolManager::HasPool("Bullet"));
    ASSERT_TRUE(PoolManager::HasPool("Coin"));
    const Engine::Ref<Engine::GameObject> bullet = PoolManager::GetPoolByName("Bullet")->GetPooledObject();

    Engine::Destroy(holderObject);
    world.Step();
    // Destruction is carried out when the world steps. The first step removes the holder, and this
    // one leaves time for objects that its pools destroy in turn.
    world.Step();
    EXPECT_FALSE(PoolManager::HasPool("Bullet"));
    EXPECT_FALSE(PoolManager::HasPool("Coin"));
    EXPECT_FALSE(bullet.IsAlive());
}

}  // namespace
}  // namespace PoolTest

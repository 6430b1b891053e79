/*
 * Tests the pool for a single template through its whole life: starting, handing out, growing,
 * returning, clearing and leaving the registry. The pool looks for a free object, meaning one
 * whose own active flag is off, before it creates a new one, and a cap limits how many it holds.
 * Objects are numbered in the order they are created, so names such as "Bullet e2" show whether an
 * object was reused or new. Destruction is completed by stepping the world, so tests that need an
 * object gone do that first.
 */
#include "core/pool/Pool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PoolTestWorld.h"
#include "core/pool/PoolManager.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace PoolTest {
namespace {

using Lumaris::Pool;
using Lumaris::PoolManager;

class PoolTestCase : public PoolTestWorld {
protected:
    // Builds Settings and not a pool: a pool made from them starts and registers on its first use,
    // not at construction.
    Pool::Settings Capped(const std::string& name, int maxSize) {
        return Pool::Settings{Template("bullet"), nullptr, name, true, maxSize};
    }
};

// A null entry becomes "none", so a refused request can be compared in the same list as the names.
std::vector<std::string> NamesOf(const std::vector<Engine::GameObject*>& objects) {
    std::vector<std::string> names;
    for (const Engine::GameObject* object : objects) {
        names.push_back(object ? object->name() : "none");
    }
    return names;
}

TEST_F(PoolTestCase, CappedPoolStopsAtItsSizeAndReusesAFreedObject) {
    Pool pool(Capped("Bullet", 3));
    std::vector<Engine::GameObject*> taken;
    for (int i = 0; i < 4; ++i) {
        taken.push_back(pool.GetPooledObject());
    }
    EXPECT_EQ(NamesOf(taken), (std::vector<std::string>{"Bullet e0", "Bullet e1", "Bullet e2", "none"}));

    taken[1]->SetActive(false);
    // With e1 as the one free object, the request finds it, switches it on and hands it out, after
    // which the pool is full again.
    EXPECT_EQ(pool.GetPooledObject(), taken[1]);
    EXPECT_TRUE(taken[1]->activeSelf());
    EXPECT_EQ(pool.GetPooledObject(), nullptr);
}

TEST_F(PoolTestCase, UncappedPoolGrowsOnlyToTheNumberInUse) {
    Pool pool(Template("bullet"));
    std::vector<Engine::GameObject*> taken;
    for (int i = 0; i < 5; ++i) {
        taken.push_back(pool.GetPooledObject());
    }
    // Of e0 to e4, two are freed. The requests below take them in list order, e0 and then e3, and
    // the next one finds nothing free and creates e5.
    taken[0]->SetActive(false);
    taken[3]->SetActive(false);

    EXPECT_EQ(pool.GetPooledObject(), taken[0]);
    EXPECT_EQ(pool.GetPooledObject(), taken[3]);
    EXPECT_EQ(pool.GetPooledObject()->name(), "Bullet e5");
}

TEST_F(PoolTestCase, AnActiveObjectUnderAnInactiveParentStaysInUse) {
    Engine::GameObject* container = Engine::GameObject::Create("Container");
    Pool pool(Template("bullet"), "Bullet", container->transform());
    Engine::GameObject* first = pool.GetPooledObject();
    // This leaves the bullet's own flag on but makes it inactive in the hierarchy, so the two ways
    // of asking give different answers.
    container->SetActive(false);
    ASSERT_FALSE(first->activeInHierarchy());

    Engine::GameObject* second = pool.GetPooledObject();
    EXPECT_NE(second, first);
    EXPECT_EQ(second->transform()->parent(), container->transform());

    first->SetActive(false);
    EXPECT_EQ(pool.GetPooledObject(), first) << "free is the object's own flag, whatever its parent's";
}

TEST_F(PoolTestCase, CreatePoolObjectsFillsUpToTheCountWithInactiveObjects) {
    struct Case {
        int fillTo;
        std::vector<std::string> expectedNames;
    };
    // Two objects are already in use when the pool is filled. A target of 5 therefore adds three,
    // e2 to e4, while a target of 1 is already passed and neither adds nor removes any.
    const std::vector<Case> cases = {
        {5, {"Bullet e0", "Bullet e1", "Bullet e2", "Bullet e3", "Bullet e4"}},
        {1, {"Bullet e0", "Bullet e1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fillTo);
        Pool pool(Template("bullet"));
        pool.GetPooledObject();
        pool.GetPooledObject();
        pool.CreatePoolObjects(c.fillTo);

        std::vector<std::string> names;
        int active = 0;
        for (Engine::GameObject* object : Engine::SceneManager::GetActiveScene().GetAllGameObjects()) {
            if (object->name().starts_with("Bullet e")) {
                names.push_back(object->name());
                active += object->activeSelf() ? 1 : 0;
            }
        }
        EXPECT_EQ(names, c.expectedNames);
        // The two taken objects stay active, so whatever the filling added must be inactive.
        EXPECT_EQ(active, 2);
        // Both cases share one world, so this case's objects must be destroyed, and the step must
        // carry that out, before the next case collects names from the scene.
        pool.Clear();
        world.Step();
    }
}

TEST_F(PoolTestCase, EditorPoolStartsOnFirstUse) {
    Pool pool(Capped("Bullet", 3));
    EXPECT_FALSE(PoolManager::HasPool("Bullet"));

    pool.CreatePoolObjects(2);
    EXPECT_EQ(PoolManager::GetPoolByName("Bullet"), &pool);
    // Filling the pool created e0 and e1 as free objects, so the first request takes e0 instead of
    // creating one.
    EXPECT_EQ(pool.GetPooledObject()->name(), "Bullet e0");
}

TEST_F(PoolTestCase, ExternallyDestroyedObjectIsReportedOnceAndNoLongerFillsTheCap) {
    Pool pool(Capped("Bullet", 2));
    Engine::GameObject* first = pool.GetPooledObject();
    Engine::GameObject* second = pool.GetPooledObject();
    Engine::Destroy(first);
    world.Step();
    // The list now has a dead entry for e0 and a free e1. The next request has to report the first
    // and still go on to find the second.
    second->SetActive(false);

    EXPECT_EQ(pool.GetPooledObject(), second);
    EXPECT_EQ(Errors(), std::vector<std::string>{DestroyedMessage("Bullet")});

    Engine::GameObject* replacement = pool.GetPooledObject();
    ASSERT_NE(replacement, nullptr) << "the destroyed entry must not count toward the cap";
    // The dead e0 no longer counts, so one place is left under the cap of 2. Numbers are not
    // reused, so the new object is e2 although it is only the second one alive.
    EXPECT_EQ(replacement->name(), "Bullet e2");
    EXPECT_EQ(pool.GetPooledObject(), nullptr);
    // The dead entry was reported by the earlier request, and the two requests since then must not
    // report it again.
    EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(PoolTestCase, ObjectBeingDestroyedThisFrameIsNotHandedOut) {
    Pool pool(Template("bullet"));
    pool.CreatePoolObjects(1);
    Engine::GameObject* doomed = pool.GetPooledObject();
    doomed->SetActive(false);
    // No step follows, so the object still exists and its flag is off. By that flag alone it would
    // look free, so the pool also has to notice the pending destruction.
    Engine::Destroy(doomed);

    EXPECT_NE(pool.GetPooledObject(), doomed);
    EXPECT_EQ(Errors(), std::vector<std::string>{DestroyedMessage("Bullet")});
}

TEST_F(PoolTestCase, ReturningEverythingMovesObjectsUnderTheirContainerKeepingTheirPlace) {
    Engine::GameObject* container = Engine::GameObject::Create("Container");
    container->transform()->SetPosition({10.0f, 0.0f, 0.0f});
    Engine::GameObject* fallback = Engine::GameObject::Create("Default");
    // This container serves pools that were given none of their own, here the coin pool.
    PoolManager::SetDefaultContainer(fallback->transform());
    Pool withContainer(Template("bullet"), "Bullet", container->transform());
    Pool withoutContainer(Template("coin"));
    Engine::GameObject* elsewhere = Engine::GameObject::Create("Elsewhere");

    Engine::GameObject* bullet = withContainer.GetPooledObject();
    Engine::GameObject* coin = withoutContainer.GetPooledObject();
    for (Engine::GameObject* object : {bullet, coin}) {
        object->transform()->SetParent(elsewhere->transform());
        object->transform()->SetPosition({1.0f, 2.0f, 3.0f});
    }
    // The static call goes through the registered pools, so one call returns the objects of both.
    PoolManager::ReturnToPool();

    EXPECT_EQ(bullet->transform()->parent(), container->transform());
    EXPECT_EQ(coin->transform()->parent(), fallback->transform());
    for (Engine::GameObject* object : {bullet, coin}) {
        EXPECT_FALSE(object->activeSelf());
        // The world place has to survive the change of parent. Under the container at x = 10, for
        // example, the bullet ends up with a local x of 1 - 10 = -9.
        EXPECT_EQ(object->transform()->position(), Engine::Vector3(1.0f, 2.0f, 3.0f));
    }
}

TEST_F(PoolTestCase, ClearDestroysTheObjectsAndTheNamesStartOver) {
    Pool pool(Template("bullet"));
    const Engine::Ref<Engine::GameObject> old = pool.GetPooledObject();
    pool.GetPooledObject();
    pool.Clear();
    world.Step();

    EXPECT_FALSE(old.IsAlive());
    // Clearing starts the numbering again at e0, unlike the loss of a single object, after which
    // the numbers go on.
    EXPECT_EQ(pool.GetPooledObject()->name(), "Bullet e0");
    EXPECT_TRUE(PoolManager::HasPool("Bullet"));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(PoolTestCase, InitFailuresAreReportedOnEveryRequest) {
    struct Case {
        Pool::Settings settings;
        std::string error;
    };
    const std::vector<Case> cases = {
        {Pool::Settings{Template("bullet"), nullptr, "", false, 10},
         "[Pool]: Pool initialization failed. A unique name (ID) must be provided. Please ensure the 'name' "
         "field is not empty before proceeding."},
        {Pool::Settings{nullptr, nullptr, "Ghost", false, 10},
         "[Pool] Pool initialization failed. There's no attached prefab at pool: Ghost."},
    };
    for (const Case& c : cases) {
        world.Log().Clear();
        Pool pool(c.settings);
        // Construction from Settings has not tried to start the pool, so the two expected errors
        // come from these two requests, one each.
        EXPECT_EQ(pool.GetPooledObject(), nullptr);
        EXPECT_EQ(pool.GetPooledObject(), nullptr);
        EXPECT_EQ(Errors(), (std::vector<std::string>{c.error, c.error}));
    }
}

TEST_F(PoolTestCase, APoolThatGoesAwayLeavesTheRegistry) {
    {
        // The inner scope ends the pool's life, and its destructor must remove the entry; the
        // registry would otherwise keep a pointer to a pool that no longer exists.
        Pool pool(Template("bullet"));
        EXPECT_TRUE(PoolManager::HasPool("Bullet"));
    }
    EXPECT_FALSE(PoolManager::HasPool("Bullet"));
    Pool again(Template("bullet"));
    EXPECT_EQ(PoolManager::GetPoolByName("Bullet"), &again);
}

}  // namespace
}  // namespace PoolTest

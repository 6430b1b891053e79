/*
 * Tests the two typed pools, which hand out a component instead of a bare object. PoolGeneric
 * belongs to the named pools: it numbers its instances and logs refusals, so its tests compare
 * names and error texts. RuntimeGenericPool is built from a template, a starting count and a
 * parent, stays out of PoolManager, and is checked through the parent's children and its own
 * count. Both hand an instance out again once its own active flag has been switched off.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PoolTestWorld.h"
#include "core/pool/PoolGeneric.h"
#include "core/pool/RuntimeGenericPool.h"
#include "engine/scene/Ref.h"

namespace PoolTest {
namespace {

using Lumaris::PoolGeneric;
using Lumaris::RuntimeGenericPool;

class GenericPoolsTest : public PoolTestWorld {};

TEST_F(GenericPoolsTest, PoolGenericHandsOutTheComponentOfAFreeInstance) {
    PoolGeneric<Spark> pool(Template("spark"), "Sparks");
    Spark* first = pool.GetPooledComponent();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name(), "Sparks e0");

    Engine::GameObject* second = pool.GetPooledObject();
    EXPECT_EQ(second->name(), "Sparks e1");
    first->gameObject()->SetActive(false);
    // Instance e0 is free and e1 is still in use, so the pool goes back to e0 instead of creating
    // "Sparks e2".
    EXPECT_EQ(pool.GetPooledComponent(), first);
}

TEST_F(GenericPoolsTest, PoolGenericReportsAnInstanceDestroyedFromOutside) {
    PoolGeneric<Spark> pool(Template("spark"));
    Engine::GameObject* object = pool.GetPooledObject();
    Engine::Destroy(object);
    world.Step();

    // The destroyed instance had number 0 and that number is not given out again, so its
    // replacement is e1.
    EXPECT_EQ(pool.GetPooledObject()->name(), "Spark e1");
    EXPECT_EQ(Errors(), std::vector<std::string>{DestroyedMessage("Spark")});
}

TEST_F(GenericPoolsTest, PoolGenericRefusesATemplateWithoutItsComponent) {
    PoolGeneric<Spark> pool(Template("bullet"));
    EXPECT_EQ(pool.GetPooledComponent(), nullptr);

    const std::string error =
        "[Pool] Pool initialization failed. There's no attached component (Spark) to prefab at pool: Bullet.";
    // The same error comes twice: construction tries to start the pool and fails, and the request
    // then tries once more.
    EXPECT_EQ(Errors(), (std::vector<std::string>{error, error}));
    EXPECT_FALSE(Lumaris::PoolManager::HasPool("Bullet"));
}

TEST_F(GenericPoolsTest, RuntimePoolStartsWithInactiveInstancesAndGrowsWhenAllAreTaken) {
    Engine::GameObject* parent = Engine::GameObject::Create("Parent");
    RuntimeGenericPool<Spark> pool(*Template("spark"), 2, parent->transform());
    EXPECT_EQ(parent->transform()->childCount(), 2);
    for (Engine::Transform* child : parent->transform()->children()) {
        EXPECT_FALSE(child->gameObject()->activeSelf());
    }

    std::vector<Spark*> taken;
    for (int i = 0; i < 3; ++i) {
        // The two instances made at construction cover the first two requests; the third has to
        // create one, which takes Count from 2 to 3.
        taken.push_back(pool.GetComponent());
    }
    EXPECT_EQ(pool.Count(), 3);
    EXPECT_TRUE(taken[2]->gameObject()->activeSelf());
    EXPECT_EQ(taken[2]->transform()->parent(), parent->transform());
    EXPECT_EQ(taken[2]->gameObject()->name(), "Spark(Clone)") << "instances keep their template's name";

    taken[1]->gameObject()->SetActive(false);
    EXPECT_EQ(pool.GetComponent(), taken[1]);
    EXPECT_FALSE(Lumaris::PoolManager::HasPool("Spark"));
}

TEST_F(GenericPoolsTest, RuntimePoolOfATemplateWithoutTheComponentGivesNothing) {
    RuntimeGenericPool<Spark> pool(*Template("bullet"), 1, nullptr);
    EXPECT_EQ(pool.GetComponent(), nullptr);
    EXPECT_EQ(pool.Count(), 0);
    EXPECT_EQ(Errors().size(), 2u);
}

}  // namespace
}  // namespace PoolTest

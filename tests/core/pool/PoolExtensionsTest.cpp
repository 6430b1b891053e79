/*
 * Tests the helpers that work on pools and pooled objects from outside. GetPool goes from a
 * template to the pool registered under its name and makes one when there is none. The setters
 * take an object and return it, so they can be nested directly around GetPooledObject.
 */
#include "core/pool/PoolExtensions.h"

#include <gtest/gtest.h>

#include "PoolTestWorld.h"
#include "core/pool/Pool.h"
#include "core/pool/PoolManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace PoolTest {
namespace {

using Lumaris::PoolExtensions;
using Lumaris::PoolManager;

using PoolExtensionsTest = PoolTestWorld;

TEST_F(PoolExtensionsTest, GetPoolFindsThePoolNamedLikeTheTemplateOrMakesOne) {
    Lumaris::Pool registered(Template("coin"));
    EXPECT_EQ(PoolExtensions::GetPool(*Template("coin")), &registered);

    Lumaris::IPool* made = PoolExtensions::GetPool(*Template("bullet"));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(PoolManager::GetPoolByName("Bullet"), made);
    EXPECT_EQ(PoolExtensions::GetPool(*Template("bullet")), made);
    EXPECT_EQ(made->GetPooledObject()->name(), "Bullet e0");

    // The test holds no owner for the pool that GetPool made, so it is ended through this helper,
    // which also takes its name out of the registry.
    PoolExtensions::Destroy(made);
    EXPECT_FALSE(PoolManager::HasPool("Bullet"));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(PoolExtensionsTest, SettersChainOnTheTakenObject) {
    Lumaris::Pool pool(Template("bullet"));
    Engine::GameObject* parent = Engine::GameObject::Create("Parent");
    parent->transform()->SetPosition({10.0f, 0.0f, 0.0f});

    Engine::GameObject* object = PoolExtensions::SetScale(
        PoolExtensions::SetParent(PoolExtensions::SetPosition(pool.GetPooledObject(), {1.0f, 2.0f, 3.0f}),
                                  parent->transform()),
        {2.0f, 2.0f, 2.0f});
    EXPECT_EQ(object->transform()->parent(), parent->transform());
    EXPECT_EQ(object->transform()->position(), Engine::Vector3(1.0f, 2.0f, 3.0f));  // world place kept
    // The parent stands at x = 10, so a world x of 1 becomes a local x of 1 - 10 = -9.
    EXPECT_EQ(object->transform()->localPosition(), Engine::Vector3(-9.0f, 2.0f, 3.0f));
    EXPECT_EQ(object->transform()->localScale(), Engine::Vector3(2.0f, 2.0f, 2.0f));

    PoolExtensions::SetLocalPosition(object, {0.0f, 1.0f, 0.0f});
    // The local place (0, 1, 0) is added to the parent's (10, 0, 0), as the parent is neither
    // turned nor scaled.
    EXPECT_EQ(object->transform()->position(), Engine::Vector3(10.0f, 1.0f, 0.0f));
    PoolExtensions::SetLocalEulerAngles(object, {0.0f, 90.0f, 0.0f});
    EXPECT_NEAR(object->transform()->localEulerAngles().y, 90.0f, 1e-3f);
}

}  // namespace
}  // namespace PoolTest

/*
 * Exercises small helpers for transforms, lists, colours, random points and ids, mostly by exact
 * values. Tests that draw random numbers fix the seed first or look only at properties that hold
 * for any draw. A TestWorld is created where a test needs scene objects or reads the log.
 */
#include <gtest/gtest.h>

#include "core/extensions/CoreExtensions.h"
#include "core/extensions/UniqueIDUtils.h"
#include "engine/math/Random.h"
#include "engine/testing/TestWorld.h"

namespace Lumaris {
namespace {

using namespace CoreExtensions;

TEST(CoreExtensionsTest, ResetLocalPutsAScaledRotatedChildAtItsParentOrigin) {
    Engine::TestWorld world;
    Engine::Transform* parent = Engine::GameObject::Create("Parent")->transform();
    Engine::Transform* child = Engine::GameObject::Create("Child")->transform();
    parent->SetPosition({3, 4, 5});
    child->SetParent(parent);
    child->SetLocalPosition({1, 1, 1});
    child->SetLocalEulerAngles({10, 20, 30});
    child->SetLocalScale({2, 3, 4});
    ResetLocal(child);
    // This is the world position: a zero local offset lands on the parent's own (3, 4, 5).
    EXPECT_EQ(child->position(), Engine::Vector3(3, 4, 5));
    EXPECT_EQ(child->localRotation(), Engine::kIdentityRotation);
    EXPECT_EQ(child->localScale(), Engine::Vectors::one);
}

TEST(CoreExtensionsTest, GetRandomItem) {
    Engine::TestWorld world;
    EXPECT_EQ(GetRandomItem(std::vector<int>{7}), 7);
    // An empty list gives the int default and logs one error instead of reading an element.
    EXPECT_EQ(GetRandomItem(std::vector<int>{}), 0);
    EXPECT_EQ(world.Log().Count(Engine::LogType::Error), 1);
    Engine::Random::InitState(3);
    const std::vector<int> items{1, 2, 3};
    bool seen[4] = {};
    for (int i = 0; i < 200; ++i) {
        seen[GetRandomItem(items)] = true;
    }
    EXPECT_TRUE(seen[1] && seen[2] && seen[3]);
}

TEST(CoreExtensionsTest, ColourHelpers) {
    EXPECT_FLOAT_EQ(SetAlpha(Engine::Color::white, 128).a, 128.0f / 255.0f);
    // 0.5 * 255 is 127.5, cut down to 127 (7F) and not rounded up to 80; 2.0 is capped at FF, and
    // alpha doesn't appear in the text.
    EXPECT_EQ(ToHex(Engine::Color(1.0f, 0.5f, 2.0f, 1.0f)), "#FF7FFF");
}

TEST(CoreExtensionsTest, RandomPositionAroundObjectStaysOnTheRing) {
    Engine::Random::InitState(5);
    for (int i = 0; i < 100; ++i) {
        const Engine::Vector3 point = GetRandomPositionAroundObject({1, 2, 3}, 2.0f, 4.0f);
        // The ring lies flat around the centre's x and z, so only those count towards the
        // distance.
        const float distance = glm::length(Engine::Vector2(point.x - 1, point.z - 3));
        EXPECT_GE(distance, 2.0f - 1e-4f);
        EXPECT_LE(distance, 4.0f + 1e-4f);
        EXPECT_EQ(point.y, 2.0f);
    }
}

TEST(CoreExtensionsTest, SumUsesTheSelectorType) {
    const std::vector<int> items{1, 2, 3};
    EXPECT_EQ(Sum(items, [](int v) { return v * 2; }), 12);
    // 0.5 + 1 + 1.5; adding up in the list's int type would cut this to 2.
    EXPECT_FLOAT_EQ(Sum(items, [](int v) { return v * 0.5f; }), 3.0f);
    EXPECT_EQ(Sum(std::vector<int>{}, [](int v) { return v; }), 0);
}

TEST(CoreExtensionsTest, UniqueIdHasTheStandardForm) {
    const std::string id = UniqueIDUtils::GetUniqueID();
    ASSERT_EQ(id.size(), 36u);
    EXPECT_EQ(id[8], '-');
    // In the 8-4-4-4-12 layout, index 14 holds the version digit, 4 for a random id.
    EXPECT_EQ(id[14], '4');
    EXPECT_NE(id, UniqueIDUtils::GetUniqueID());
}

}  // namespace
}  // namespace Lumaris

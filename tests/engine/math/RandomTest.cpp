/*
 * Checks that Random repeats its sequence for a seed and keeps its draws within bounds. The
 * generator is reached through static calls, so its state is shared; every test seeds it first and
 * so does not depend on the order in which tests run.
 */
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace Engine {
namespace {

TEST(RandomTest, SameSeedGivesSameSequence) {
    auto draw = [] {
        std::vector<float> values;
        for (int i = 0; i < 5; ++i) {
            // Float and int arguments pick different overloads; mixing them checks that both
            // follow from the seed.
            values.push_back(Random::Range(0.0f, 10.0f));
            values.push_back(static_cast<float>(Random::Range(0, 100)));
        }
        return values;
    };
    Random::InitState(42);
    const auto first = draw();
    Random::InitState(42);
    EXPECT_EQ(draw(), first);
    Random::InitState(43);
    EXPECT_NE(draw(), first);
}

TEST(RandomTest, IntegerRangeExcludesTheUpperEnd) {
    Random::InitState(1);
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) {
        seen.insert(Random::Range(2, 4));
    }
    // 500 draws over two values make it practically certain that both appear, and the fixed seed
    // makes the outcome repeatable.
    EXPECT_EQ(seen, (std::set<int>{2, 3}));
    // An empty or reversed integer range is expected to give its first argument.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 3), 5);
    // The width of this range is 4294967295, which does not fit in int, so computing it in int
    // would overflow. The lower bound is written as a subtraction because 2147483648 is not an int
    // literal.
    const int wide = Random::Range(-2147483647 - 1, 2147483647);
    EXPECT_LT(wide, 2147483647);
}

TEST(RandomTest, FloatDrawsStayInsideTheirRange) {
    Random::InitState(7);
    for (int i = 0; i < 1000; ++i) {
        const float value = Random::Range(-1.5f, 2.5f);
        ASSERT_GE(value, -1.5f);
        ASSERT_LE(value, 2.5f);
        // Unlike the integer form, reversed float bounds span the same interval, and both ends are
        // allowed.
        const float reversed = Random::Range(3.0f, 1.0f);
        ASSERT_GE(reversed, 1.0f);
        ASSERT_LE(reversed, 3.0f);
    }
    EXPECT_EQ(Random::Range(4.0f, 4.0f), 4.0f);
}

TEST(RandomTest, PointsInAndOnUnitShapes) {
    Random::InitState(9);
    for (int i = 0; i < 200; ++i) {
        ASSERT_LE(glm::length(Random::insideUnitCircle()), 1.0f + 1e-6f);
        ASSERT_LE(glm::length(Random::insideUnitSphere()), 1.0f + 1e-6f);
        ASSERT_NEAR(glm::length(Random::onUnitSphere()), 1.0f, 1e-5f);
    }
}

}  // namespace
}  // namespace Engine

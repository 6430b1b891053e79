/*
 * Checks the two-value types on small worked numbers: random draws, interpolation, clamping,
 * arithmetic, text and JSON. Most random tests seed the shared generator first so that the draws
 * repeat, and division by zero is checked through a log capture, as it reports an error and still
 * returns a value.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/utils/DuoColor.h"
#include "core/utils/DuoDouble.h"
#include "core/utils/DuoFloat.h"
#include "core/utils/DuoInt.h"
#include "core/utils/DuoTypesExtensions.h"
#include "core/utils/DuoVector3.h"
#include "engine/math/Random.h"
#include "engine/platform/Debug.h"
#include "engine/reflect/Json.h"

namespace Lumaris {
namespace {

TEST(DuoIntTest, RandomIncludesBothEndsAndRangeExcludesTheSecond) {
    Engine::Random::InitState(3);
    const DuoInt pair(2, 4);
    std::set<int> random;
    std::set<int> range;
    for (int i = 0; i < 300; ++i) {
        random.insert(pair.Random());
        // Random can return the second value, Range stops short of it: {2, 4} gives 2 to 4 against
        // 2 and 3. 300 draws are enough to see each value.
        range.insert(DuoTypesExtensions::Range(pair));
    }
    EXPECT_EQ(random, (std::set<int>{2, 3, 4}));
    EXPECT_EQ(range, (std::set<int>{2, 3}));
}

TEST(DuoIntTest, RandomReachesTheLargestInt) {
    Engine::Random::InitState(5);
    // An inclusive draw made by adding 1 to the upper end would overflow here, as 2147483647 is
    // the largest int.
    const DuoInt pair(2147483646, 2147483647);
    std::set<int> seen;
    for (int i = 0; i < 100; ++i) {
        seen.insert(pair.Random());
    }
    EXPECT_EQ(seen, (std::set<int>{2147483646, 2147483647}));
}

TEST(DuoIntTest, LerpRoundsHalvesToEvenAndStaysInsideThePair) {
    const struct {
        DuoInt pair;
        float t;
        int expected;
    } cases[] = {
        {{0, 10}, 0.25f, 2}, {{0, 10}, 0.75f, 8}, {{0, 10}, 1.7f, 10},
        {{0, 10}, -1.0f, 0}, {{0, 10}, 0.5f, 5},  {{10, 0}, 0.5f, 10},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.pair.Lerp(c.t), c.expected) << c.pair.ToString() << " at " << c.t;
    }
}

TEST(DuoIntTest, ArithmeticTruncatesTowardZero) {
    // 7 / 2 is 3.5 and -7 / 2 is -3.5; both lose the fraction, giving 3 and -3, where rounding
    // down would give -4.
    EXPECT_EQ(DuoInt(7, -7) / DuoInt(2, 2), DuoInt(3, -3));
    EXPECT_EQ(DuoInt(3, -3) * 0.5f, DuoInt(1, -1));
    EXPECT_EQ(DuoInt(5, -5) / 2.0f, DuoInt(2, -2));
    EXPECT_EQ(DuoInt(2, 3) * DuoInt(4, 5), DuoInt(8, 15));
    EXPECT_EQ(DuoInt(2, 4).Clamp(9), 4);
    EXPECT_EQ(DuoInt(2, 4).Clamp(1), 2);
    EXPECT_EQ(DuoInt(2, 4).ToString(), "(2, 4)");
}

TEST(DuoIntTest, DivisionByZeroIsReportedAndDefined) {
    Engine::LogCapture log;
    // Components are divided one by one: 6 / 0 becomes 0 and 8 / 2 is still 4.
    EXPECT_EQ(DuoInt(6, 8) / DuoInt(0, 2), DuoInt(0, 4));
    EXPECT_EQ(DuoInt(6, 8) / 0.0f, DuoInt::Zero());
    // One report for each division, even where a zero scalar affects both components.
    EXPECT_EQ(log.CountContaining("[DuoInt] Division by zero."), 2);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 2);
}

TEST(DuoFloatTest, LerpClampAndText) {
    const DuoFloat pair(2.0f, 6.0f);
    EXPECT_FLOAT_EQ(pair.Lerp(-1.0f), 2.0f);
    EXPECT_FLOAT_EQ(pair.Lerp(0.5f), 4.0f);
    EXPECT_FLOAT_EQ(pair.Clamp(7.0f), 6.0f);
    EXPECT_FLOAT_EQ(pair.Clamp(1.0f), 2.0f);
    EXPECT_EQ(pair.ToString(), "(2.0, 6.0)");
    // One decimal, with halves away from zero: 0.25 becomes 0.3, unlike the rounding to even in
    // DuoInt's Lerp.
    EXPECT_EQ(DuoFloat(0.25f, -1.35f).ToString(), "(0.3, -1.4)");
    // A small negative that rounds to zero loses its minus sign.
    EXPECT_EQ(DuoFloat(-0.04f, 1234.96f).ToString(), "(0.0, 1235.0)");
}

TEST(DuoFloatTest, RemapIsUnclamped) {
    EXPECT_FLOAT_EQ(DuoFloat::Remap(5.0f, {0.0f, 10.0f}, {100.0f, 200.0f}), 150.0f);
    // 20 is twice the length of the input range, so it lands at 100 + 2 * 100 = 300, past the
    // output's end.
    EXPECT_FLOAT_EQ(DuoFloat::Remap(20.0f, {0.0f, 10.0f}, {100.0f, 200.0f}), 300.0f);
    const DuoFloat mapped =
        DuoFloat::Remap({5.0f, 1.0f}, {0.0f, 0.0f}, {10.0f, 2.0f}, {0.0f, 0.0f}, {1.0f, 4.0f});
    EXPECT_EQ(mapped, DuoFloat(0.5f, 2.0f));
}

TEST(DuoFloatTest, AccessorsAndOperators) {
    // The larger value comes first, so Max and Min have to compare rather than return a fixed
    // component.
    const DuoFloat pair(3.0f, -1.0f);
    EXPECT_FLOAT_EQ(pair.Max(), 3.0f);
    EXPECT_FLOAT_EQ(pair.Min(), -1.0f);
    EXPECT_FLOAT_EQ(pair[0], 3.0f);
    // An index of 7 isn't rejected; it reads the second value.
    EXPECT_FLOAT_EQ(pair[7], -1.0f);
    EXPECT_EQ(pair.x0y(), Engine::Vector3(3.0f, 0.0f, -1.0f));
    EXPECT_EQ(pair.yx(), Engine::Vector2(-1.0f, 3.0f));
    EXPECT_EQ(DuoFloat::XZ({1.0f, 2.0f, 3.0f}), DuoFloat(1.0f, 3.0f));
    EXPECT_EQ(-pair + DuoFloat(1.0f), DuoFloat(-2.0f, 2.0f));
    EXPECT_EQ(pair * 2.0f, DuoFloat(6.0f, -2.0f));
    EXPECT_EQ(DuoFloat(2), DuoFloat(2.0f, 2.0f));
    Engine::LogCapture log;
    EXPECT_EQ(pair / DuoFloat(0.0f, 2.0f), DuoFloat(0.0f, -0.5f));
    EXPECT_EQ(log.CountContaining("[DuoFloat] Division by zero."), 1);
}

TEST(DuoFloatTest, DrawsComeInComponentOrder) {
    const DuoFloat pair(0.0f, 100.0f);
    Engine::Random::InitState(11);
    // Draws the expected numbers by hand, then restarts from the same seed. C++ doesn't fix the
    // order in which function arguments are evaluated, so two draws inside one constructor call
    // could come out swapped.
    const float first = Engine::Random::Range(0.0f, 100.0f);
    const float second = Engine::Random::Range(0.0f, 100.0f);
    Engine::Random::InitState(11);
    EXPECT_EQ(pair.rr(), Engine::Vector2(first, second));
    Engine::Random::InitState(11);
    // The fixed 0 in the middle must not use up a draw.
    EXPECT_EQ(pair.r0r(), Engine::Vector3(first, 0.0f, second));
}

TEST(DuoColorTest, LerpTruncatesEachChannel) {
    const DuoColor pair({0, 0, 0, 255}, {255, 255, 255, 255});
    // Half of 255 is 127.5 and is cut to 127.
    EXPECT_EQ(pair.Lerp(0.5f), Engine::Color32(127, 127, 127, 255));
    EXPECT_EQ(pair.Lerp(2.0f), Engine::Color32(255, 255, 255, 255));
    const DuoColor down({200, 100, 0, 0}, {0, 0, 0, 0});
    EXPECT_EQ(down.Lerp(0.5f), Engine::Color32(100, 50, 0, 0));
}

TEST(DuoColorTest, RandomBetweenStaysOnTheLine) {
    Engine::Random::InitState(2);
    const DuoColor pair({0, 0, 0, 0}, {200, 100, 0, 0});
    for (int i = 0; i < 50; ++i) {
        const Engine::Color32 color = pair.RandomBetween();
        // One random factor serves all channels, so green stays at half of red; the tolerance of 1
        // covers the fraction each channel loses.
        EXPECT_NEAR(color.g, color.r / 2, 1);
    }
}

TEST(DuoVector3Test, RandomInsideTheBoxAndText) {
    Engine::Random::InitState(4);
    const DuoVector3 box({0.0f, 1.0f, 2.0f}, {1.0f, 1.0f, 4.0f});
    for (int i = 0; i < 50; ++i) {
        const Engine::Vector3 point = box.Random();
        EXPECT_GE(point.x, 0.0f);
        EXPECT_LE(point.x, 1.0f);
        // Both corners have y = 1, so the result must be exactly that.
        EXPECT_EQ(point.y, 1.0f);
        EXPECT_GE(point.z, 2.0f);
        EXPECT_LE(point.z, 4.0f);
    }
    EXPECT_EQ(box.ToString(), "((0.0, 1.0, 2.0), (1.0, 1.0, 4.0))");
    Engine::LogCapture log;
    box / DuoVector3::Zero();
    // Three zero divisors still make one report.
    EXPECT_EQ(log.CountContaining("[DuoVector3] Division by zero."), 1);
}

TEST(DuoDoubleTest, RandomAndClamp) {
    const DuoDouble pair(1.0, 3.0);
    for (int i = 0; i < 50; ++i) {
        const double value = pair.Random();
        EXPECT_GE(value, 1.0);
        // The upper end is excluded here, unlike DuoInt's Random. These bounds hold for any draw,
        // so no seed is set.
        EXPECT_LT(value, 3.0);
    }
    EXPECT_EQ(pair.Clamp(5.0), 3.0);
    EXPECT_EQ(pair.Clamp(0.0), 1.0);
    EXPECT_EQ(pair.ToString(), "(1.0, 3.0)");
}

TEST(DuoTypesJsonTest, FieldsAreFirstAndSecondValue) {
    // The key names are the stored format; existing data depends on them. A whole float is written
    // without a decimal point.
    EXPECT_EQ(Engine::ToJson(DuoFloat(1.5f, 2.0f)), R"({"firstValue":1.5,"secondValue":2})");
    const DuoInt pair = Engine::FromJson<DuoInt>(R"({"firstValue":3,"secondValue":9})");
    EXPECT_EQ(pair, DuoInt(3, 9));
}

}  // namespace
}  // namespace Lumaris

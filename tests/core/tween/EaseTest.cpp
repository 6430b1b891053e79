/*
 * Compares the float easing functions with reference formulas kept here in double precision, and
 * checks custom easings read from animation curves. One table pairs the enumeration values with
 * their formulas, and tests pick rows by index, so its order carries meaning. Separate cases pin
 * the ends, the branch edges of the bounce and the results outside 0 to 1. Custom easings are
 * registered in state shared through Ease, so their tests fill it with Init and the fixture
 * empties it again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "core/tween/AnimationCurveEasingFunction.h"
#include "core/tween/Ease.h"
#include "engine/testing/TestWorld.h"

namespace Lumaris {
namespace {

using Type = Ease::Type;

// The formulas written out again in double precision, independently of the shipped ones.
constexpr double kPi = 3.14159265358979323846;
// The sine of this angle is 1, so ElasticIn reaches 1 at the end and ElasticOut starts at -1 + 1 =
// 0.
constexpr double kK = 13.0 * kPi / 2.0;

// Four parabolas joined at 4/11, 8/11 and 0.9. At 0.5 the second applies: 2.26875 - 4.95 + 3.4 =
// 0.71875.
double BounceOutReference(double p) {
    if (p < 4.0 / 11.0)
        return 121.0 / 16.0 * p * p;
    if (p < 8.0 / 11.0)
        return 363.0 / 40.0 * p * p - 99.0 / 10.0 * p + 17.0 / 5.0;
    if (p < 0.9)
        return 4356.0 / 361.0 * p * p - 35442.0 / 1805.0 * p + 16061.0 / 1805.0;
    return 54.0 / 5.0 * p * p - 513.0 / 25.0 * p + 268.0 / 25.0;
}
// The out curve turned round in both axes: 0.5 gives 1 - 0.71875 = 0.28125.
double BounceInReference(double p) {
    return 1.0 - BounceOutReference(1.0 - p);
}

struct Formula {
    Type type;
    std::function<double(double)> reference;
};

const Formula kFormulas[] = {
    {Type::Linear, [](double p) { return p; }},
    {Type::QuadIn, [](double p) { return p * p; }},
    {Type::QuadOut, [](double p) { return -(p * (p - 2)); }},
    {Type::QuadOutIn, [](double p) { return p < 0.5 ? 2 * p * p : -2 * p * p + 4 * p - 1; }},
    {Type::CubicIn, [](double p) { return std::pow(p, 3); }},
    {Type::CubicOut, [](double p) { return std::pow(p - 1, 3) + 1; }},
    {Type::CubicInOut,
     [](double p) { return p < 0.5 ? 4 * std::pow(p, 3) : 0.5 * std::pow(2 * p - 2, 3) + 1; }},
    {Type::QuartIn, [](double p) { return std::pow(p, 4); }},
    {Type::QuartOut, [](double p) { return std::pow(p - 1, 3) * (1 - p) + 1; }},
    {Type::QuartInOut, [](double p) { return p < 0.5 ? 8 * std::pow(p, 4) : -8 * std::pow(p - 1, 4) + 1; }},
    {Type::QuintIn, [](double p) { return std::pow(p, 5); }},
    {Type::QuintOut, [](double p) { return std::pow(p - 1, 5) + 1; }},
    {Type::QuintInOut,
     [](double p) { return p < 0.5 ? 16 * std::pow(p, 5) : 0.5 * std::pow(2 * p - 2, 5) + 1; }},
    {Type::SineIn, [](double p) { return std::sin((p - 1) * kPi / 2) + 1; }},
    {Type::SineOut, [](double p) { return std::sin(p * kPi / 2); }},
    {Type::SineInOut, [](double p) { return 0.5 * (1 - std::cos(p * kPi)); }},
    {Type::CircIn, [](double p) { return 1 - std::sqrt(1 - p * p); }},
    {Type::CircOut, [](double p) { return std::sqrt((2 - p) * p); }},
    {Type::CircInOut,
     [](double p) {
         // Both roots are 0 at the middle, so the halves join at 0.5.
         return p < 0.5 ? 0.5 * (1 - std::sqrt(1 - 4 * p * p))
                        : 0.5 * (std::sqrt(-(2 * p - 3) * (2 * p - 1)) + 1);
     }},
    {Type::ExpoIn, [](double p) { return p == 0 ? 0 : std::exp2(10 * (p - 1)); }},
    {Type::ExpoOut, [](double p) { return p == 1 ? 1 : 1 - std::exp2(-10 * p); }},
    {Type::ExpoInOut,
     [](double p) {
         // The exponentials only come near the ends, about 0.0005 off, so 0 and 1 are returned
         // directly.
         if (p == 0 || p == 1)
             return p;
         return p < 0.5 ? 0.5 * std::exp2(20 * p - 10) : -0.5 * std::exp2(10 - 20 * p) + 1;
     }},
    {Type::ElasticIn, [](double p) { return std::sin(kK * p) * std::exp2(10 * (p - 1)); }},
    {Type::ElasticOut, [](double p) { return std::sin(-kK * (p + 1)) * std::exp2(-10 * p) + 1; }},
    {Type::ElastinInOut,
     [](double p) {
         if (p < 0.5)
             return 0.5 * std::sin(kK * 2 * p) * std::exp2(10 * (2 * p - 1));
         // g runs from 0 to 1 over the second half. At 0 the sine is -1, giving 0.5 * (-1 + 2) =
         // 0.5, where the first half arrives.
         const double g = 2 * p - 1;
         return 0.5 * (std::sin(-kK * (g + 1)) * std::exp2(-10 * g) + 2);
     }},
    {Type::BackIn, [](double p) { return std::pow(p, 3) - p * std::sin(kPi * p); }},
    {Type::BackOut,
     [](double p) {
         // Measured back from the end: f is 0 at p = 1, which leaves exactly the added 1.
         const double f = 1 - p;
         return f * std::sin(f * kPi) - std::pow(f, 3) + 1;
     }},
    {Type::BackInOut,
     [](double p) {
         if (p < 0.5) {
             const double f = 2 * p;
             return 0.5 * (std::pow(f, 3) - f * std::sin(kPi * f));
         }
         // Falls from 1 to 0 over the second half; at f = 1 the bracket is about 0, so the half
         // starts at 0.5.
         const double f = 1 - (2 * p - 1);
         return 0.5 * (f * std::sin(f * kPi) - std::pow(f, 3) + 1) + 0.5;
     }},
    {Type::BounceIn, BounceInReference},
    {Type::BounceOut, BounceOutReference},
    {Type::BounceInOut,
     [](double p) {
         // Each half holds a whole bounce at half height: 0.75 gives 0.5 * 0.71875 + 0.5 =
         // 0.859375.
         return p < 0.5 ? 0.5 * BounceInReference(2 * p) : 0.5 * BounceOutReference(2 * p - 1) + 0.5;
     }},
};

TEST(EaseTest, EveryFunctionFollowsItsFormula) {
    // A type added without a row stops the test here instead of going unchecked.
    ASSERT_EQ(std::size(kFormulas), static_cast<std::size_t>(Ease::TYPE_COUNT));
    for (std::size_t index = 0; index < std::size(kFormulas); ++index) {
        const Formula& formula = kFormulas[index];
        ASSERT_EQ(static_cast<std::size_t>(formula.type), index) << "table follows the enumeration";
        // These inputs are exact in binary, so the double formulas see the same p as the float
        // code.
        for (const float p : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
            SCOPED_TRACE(testing::Message() << "type " << index << " at " << p);
            EXPECT_NEAR(Ease::Interpolate(p, formula.type), formula.reference(p), 2e-6);
            // Both routes return the float result, so no tolerance is allowed between them.
            EXPECT_EQ(Ease::GetFunction(formula.type)->Interpolate(p), Ease::Interpolate(p, formula.type));
        }
    }
}

TEST(EaseTest, EndsAreZeroAndOneAndExpoEndsAreExact) {
    for (int type = 0; type < Ease::TYPE_COUNT; ++type) {
        SCOPED_TRACE(type);
        EXPECT_NEAR(Ease::Interpolate(0.0f, static_cast<Type>(type)), 0.0f, 1e-6f);
        EXPECT_NEAR(Ease::Interpolate(1.0f, static_cast<Type>(type)), 1.0f, 1e-6f);
    }
    // Plain 2^(10(p - 1)) would give about 0.001 at 0, so the expo types are held to exact ends.
    for (const Type type : {Type::ExpoIn, Type::ExpoOut, Type::ExpoInOut}) {
        EXPECT_EQ(Ease::Interpolate(0.0f, type), 0.0f);
        EXPECT_EQ(Ease::Interpolate(1.0f, type), 1.0f);
    }
}

TEST(EaseTest, KnownValues) {
    // 2 * 0.0625 = 0.125 in the first half and -2 * 0.5625 + 3 - 1 = 0.875 in the second, both
    // exact in float.
    EXPECT_EQ(Ease::Interpolate(0.25f, Type::QuadOutIn), 0.125f);
    EXPECT_EQ(Ease::Interpolate(0.75f, Type::QuadOutIn), 0.875f);
    EXPECT_FLOAT_EQ(Ease::Interpolate(0.5f, Type::BounceOut), 0.71875f);
    EXPECT_EQ(Ease::PI, 3.1415927f);
    EXPECT_EQ(Ease::HALF_PI, 1.5707964f);
}

// At each branch point of the bounce the later branch is taken (the comparisons are strict); just
// below it, the earlier one. The branches differ in their last bits there, so the choice shows.
TEST(EaseTest, BounceBranchEdgesAreStrict) {
    // These copies keep float constants and the order of the multiplications, because the
    // comparisons below are exact to the last bit.
    const auto first = [](float p) { return p * 121.0f * p * 0.0625f; };
    const auto second = [](float p) { return 9.075f * p * p - 9.9f * p + 3.4f; };
    const auto third = [](float p) { return 12.066482f * p * p - 19.635458f * p + 8.898061f; };
    const auto fourth = [](float p) { return 10.8f * p * p - 20.52f * p + 10.72f; };
    struct Edge {
        float at;
        std::function<float(float)> before;
        std::function<float(float)> after;
    };
    const Edge edges[] = {
        {4.0f / 11.0f, first, second}, {8.0f / 11.0f, second, third}, {0.9f, third, fourth}};
    for (const Edge& edge : edges) {
        SCOPED_TRACE(edge.at);
        // If both branches gave the same value here, the next checks could not tell which one ran.
        ASSERT_NE(edge.before(edge.at), edge.after(edge.at));
        EXPECT_EQ(Ease::BounceEaseOut(edge.at), edge.after(edge.at));
        // The closest float under the edge, so no input between the two is left untested.
        const float below = std::nextafter(edge.at, 0.0f);
        EXPECT_EQ(Ease::BounceEaseOut(below), edge.before(below));
    }
    EXPECT_EQ(Ease::Interpolate(4.0f / 11.0f, Type::BounceOut), second(4.0f / 11.0f));
}

// Outside 0 to 1 the formulas are applied as written, with no clamping.
TEST(EaseTest, OutsideZeroToOneTheFormulasApplyAsWritten) {
    EXPECT_FLOAT_EQ(Ease::Interpolate(1.5f, Type::QuadIn), 2.25f);
    EXPECT_FLOAT_EQ(Ease::Interpolate(-0.5f, Type::Linear), -0.5f);
    // Row 26 is BackOut. At 1.5 its f is -0.5, which gives 0.5 + 0.125 + 1 = 1.625.
    EXPECT_NEAR(Ease::Interpolate(1.5f, Type::BackOut), kFormulas[26].reference(1.5), 2e-6);
}

class CustomEasingTest : public ::testing::Test {
protected:
    // Registered easings would otherwise stay visible to the next test.
    void TearDown() override { Ease::Init({}); }
    Engine::TestWorld world;
};

TEST_F(CustomEasingTest, NamedCurvesMapTheirWholeSpanOntoProgress) {
    // The keys lie at times 0 and 2, so progress 0.5 is read at time 1 and gives 0.5. Used as a
    // plain time it would give 0.25.
    Ease::Init({CustomEasingFunction("Slow", Engine::AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 1.0f))});
    const auto function = Ease::GetCustomEasingFunction("Slow");
    EXPECT_EQ(function->Name(), "Slow");
    EXPECT_EQ(function->TotalEasingTime(), 2.0f);
    EXPECT_FLOAT_EQ(function->Interpolate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(function->Interpolate(1.0f), 1.0f) << "read up to time 2";
    EXPECT_EQ(world.Log().Count(Engine::LogType::Error), 0);
}

TEST_F(CustomEasingTest, FirstOfTwoWithOneNameWins) {
    // Constant curves return one value at any progress, so the result tells which of the two was
    // found.
    Ease::Init({CustomEasingFunction("Pop", Engine::AnimationCurve::Constant(0.0f, 1.0f, 0.25f)),
                CustomEasingFunction("Pop", Engine::AnimationCurve::Constant(0.0f, 1.0f, 0.75f))});
    EXPECT_EQ(Ease::GetCustomEasingFunction("Pop")->Interpolate(0.5f), 0.25f);
    EXPECT_EQ(Ease::GetCustomEasingFunction(Ease::NameHash("Pop"))->Interpolate(0.5f), 0.25f);
}

TEST_F(CustomEasingTest, MissingEasingsLogTheirErrorAndFallBackToLinearDefault) {
    // One easing is registered, so the lookups below miss by name and by hash rather than on an
    // empty list.
    Ease::Init({CustomEasingFunction("Pop", Engine::AnimationCurve::Constant(0.0f, 1.0f, 0.25f))});
    const auto byName = Ease::GetCustomEasingFunction("Missing");
    const auto byHash = Ease::GetCustomEasingFunction(Ease::NameHash("Missing"));
    // A lookup by hash has no name to print, hence the shorter second message.
    EXPECT_EQ(world.Log().Messages(Engine::LogType::Error),
              (std::vector<std::string>{"[Tween]: Custom easing Missing is missing!",
                                        "[Tween]: Custom easing is missing!"}));
    EXPECT_EQ(byName->Name(), "default");
    EXPECT_EQ(byName, byHash);
    for (const float p : {0.0f, 0.3f, 0.5f, 1.0f}) {
        EXPECT_FLOAT_EQ(byName->Interpolate(p), p);
    }
}

TEST_F(CustomEasingTest, RunTimeCurveEasingReadsAtProgressTimesLastKeyTime) {
    // The last key is at time 4, so progress 0.25 reads time 1 and gives 0.5. Values are not
    // scaled to end at 1: full progress returns the last key's 2.
    const AnimationCurveEasingFunction function(Engine::AnimationCurve::Linear(0.0f, 0.0f, 4.0f, 2.0f));
    EXPECT_FLOAT_EQ(function.Interpolate(0.25f), 0.5f);
    EXPECT_FLOAT_EQ(function.Interpolate(1.0f), 2.0f);
    // The braces matter: with parentheses this line would declare a function. Without keys the
    // easing returns 0.
    const AnimationCurveEasingFunction empty{Engine::AnimationCurve()};
    EXPECT_EQ(empty.Interpolate(0.5f), 0.0f);
}

}  // namespace
}  // namespace Lumaris

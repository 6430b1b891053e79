/*
 * Checks curve evaluation between, at and beyond keys, and the rules for editing the key list.
 * Keyframe values are given as time, value, incoming tangent and outgoing tangent.
 */
#include "engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

namespace Engine {
namespace {

TEST(AnimationCurveTest, LinearCurveClampsOutsideItsKeys) {
    // The slope is 4 / 2 = 2, so time 0.5 gives 1. Beyond the ends the nearest key's value holds.
    const AnimationCurve curve = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 2.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(3.0f), 4.0f);
    EXPECT_EQ(curve.length(), 2);
}

TEST(AnimationCurveTest, EaseInOutIsSlowAtTheEnds) {
    const AnimationCurve curve = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.15625f);  // 3s^2 - 2s^3
    EXPECT_FLOAT_EQ(AnimationCurve::Constant(0.0f, 1.0f, 3.0f).Evaluate(0.7f), 3.0f);
}

TEST(AnimationCurveTest, HermiteSegmentFollowsTangents) {
    const AnimationCurve curve({Keyframe{0.0f, 0.0f, 0.0f, 2.0f}, Keyframe{1.0f, 1.0f, 0.0f, 0.0f}});
    // h10 * out = (0.125 - 0.5 + 0.5) * 2, h01 = -0.25 + 0.75
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.25f + 0.5f);
    // An infinite outgoing tangent marks a step: the value stays at 1 until the next key's time is
    // reached. The usual cubic formula could not give a finite result with it.
    const AnimationCurve step({Keyframe{0.0f, 1.0f, 0.0f, std::numeric_limits<float>::infinity()},
                               Keyframe{1.0f, 5.0f, 0.0f, 0.0f}});
    EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_FLOAT_EQ(step.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurveTest, KeysStaySortedAndDuplicatesAreRefused) {
    AnimationCurve curve;
    // A curve without keys evaluates to 0.
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 0.0f);
    EXPECT_EQ(curve.AddKey(1.0f, 1.0f), 0);
    // AddKey returns the index at which the key landed, so this earlier key takes 0 and pushes the
    // first one to 1. A time already present returns -1 and leaves the old value, 1 and not 9, in
    // place.
    EXPECT_EQ(curve.AddKey(0.0f, 0.0f), 0);
    EXPECT_EQ(curve.AddKey(2.0f, 0.0f), 2);
    EXPECT_EQ(curve.AddKey(1.0f, 9.0f), -1);
    EXPECT_EQ(curve.length(), 3);
    EXPECT_FLOAT_EQ(curve[1].value, 1.0f);
    EXPECT_FLOAT_EQ(curve[1].outTangent, 0.0f);  // slope between (0, 0) and (2, 0)
    curve.RemoveKey(1);
    EXPECT_EQ(curve.length(), 2);
    const AnimationCurve unsorted({Keyframe{1.0f, 1.0f, 0.0f, 0.0f}, Keyframe{0.0f, 0.0f, 0.0f, 0.0f}});
    EXPECT_FLOAT_EQ(unsorted.keys().front().time, 0.0f);
}

TEST(AnimationCurveTest, LoopAndPingPongWrapModes) {
    AnimationCurve curve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    curve.postWrapMode = WrapMode::Loop;
    // Loop subtracts the length of 1, giving 0.25. PingPong runs back from the end, 2 - 1.25 =
    // 0.75. Before the first key, Loop adds the length: -0.25 + 1 = 0.75.
    EXPECT_NEAR(curve.Evaluate(1.25f), 0.25f, 1e-6f);
    curve.postWrapMode = WrapMode::PingPong;
    EXPECT_NEAR(curve.Evaluate(1.25f), 0.75f, 1e-6f);
    curve.preWrapMode = WrapMode::Loop;
    EXPECT_NEAR(curve.Evaluate(-0.25f), 0.75f, 1e-6f);
}

}  // namespace
}  // namespace Engine

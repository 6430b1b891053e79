/*
 * Checks the Vector3 helpers for angles, projection, length and interpolation with small
 * hand-computed cases. Inputs without a direction of their own, such as zero vectors and opposite
 * directions, are included because the usual formulas divide by a length or need a unique plane.
 */
#include "engine/math/VectorMath.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(VectorMathTest, AnglesAndTheirSign) {
    EXPECT_NEAR(Vectors::Angle(Vectors::forward, Vectors::right), 90.0f, 1e-4f);
    EXPECT_NEAR(Vectors::Angle(Vectors::forward, Vectors::back), 180.0f, 1e-4f);
    // A zero vector has no direction, and an exact 0 is expected instead of the NaN that dividing
    // by its length would give.
    EXPECT_EQ(Vectors::Angle(Vectors::zero, Vectors::right), 0.0f);
    // The sign is that of the turn seen about the given axis: forward to right about up is
    // positive.
    EXPECT_NEAR(Vectors::SignedAngle(Vectors::forward, Vectors::right, Vectors::up), 90.0f, 1e-4f);
    EXPECT_NEAR(Vectors::SignedAngle(Vectors::forward, Vectors::left, Vectors::up), -90.0f, 1e-4f);
}

TEST(VectorMathTest, ProjectionsAndReflection) {
    ExpectNear(Vectors::ProjectOnPlane(Vector3(1.0f, 2.0f, 3.0f), Vectors::up), Vector3(1.0f, 0.0f, 3.0f));
    // The target's length must not matter: dot 10 over squared length 25 is 0.4, and 0.4 * 5 = 2.
    ExpectNear(Vectors::Project(Vector3(1.0f, 2.0f, 3.0f), Vector3(0.0f, 5.0f, 0.0f)),
               Vector3(0.0f, 2.0f, 0.0f));
    // v - 2 * dot(v, n) * n with a dot of -1 turns y from -1 into 1 and leaves x alone.
    ExpectNear(Vectors::Reflect(Vector3(1.0f, -1.0f, 0.0f), Vectors::up), Vector3(1.0f, 1.0f, 0.0f));
}

TEST(VectorMathTest, LengthLimitsAndSteps) {
    // A length of 5 is scaled by 1/5, which keeps the direction; the next vector, at length 0.5,
    // passes unchanged.
    ExpectNear(Vectors::ClampMagnitude(Vector3(3.0f, 4.0f, 0.0f), 1.0f), Vector3(0.6f, 0.8f, 0.0f));
    ExpectNear(Vectors::ClampMagnitude(Vector3(0.3f, 0.4f, 0.0f), 1.0f), Vector3(0.3f, 0.4f, 0.0f));
    ExpectNear(Vectors::MoveTowards(Vectors::zero, Vector3(10.0f, 0.0f, 0.0f), 4.0f),
               Vector3(4.0f, 0.0f, 0.0f));
    ExpectNear(Vectors::MoveTowards(Vectors::zero, Vector3(1.0f, 0.0f, 0.0f), 4.0f),
               Vector3(1.0f, 0.0f, 0.0f));
    // Vectors this short count as zero and are not stretched to unit length, which would magnify
    // rounding noise.
    ExpectNear(Vectors::Normalized(Vector3(1e-6f, 0.0f, 0.0f)), Vectors::zero);
    EXPECT_FLOAT_EQ(Vectors::Distance(Vector3(1.0f, 2.0f, 2.0f), Vectors::zero), 3.0f);
}

TEST(VectorMathTest, SlerpTurnsDirectionAndBlendsLength) {
    ExpectNear(Vectors::Slerp(Vectors::forward, Vectors::right, 0.5f),
               Vectors::Normalized(Vector3(1.0f, 0.0f, 1.0f)));
    // Lengths 1 and 3 blend to 2 while the direction turns 45 of the 90 degrees, so the two are
    // interpolated separately.
    const Vector3 half = Vectors::Slerp(Vectors::forward, Vectors::right * 3.0f, 0.5f);
    EXPECT_NEAR(Vectors::Magnitude(half), 2.0f, 1e-4f);
    EXPECT_NEAR(Vectors::Angle(half, Vectors::forward), 45.0f, 1e-3f);
    // Opposite directions leave the plane of the turn undefined, so the test checks the angle
    // reached and not the direction.
    EXPECT_NEAR(Vectors::Angle(Vectors::Slerp(Vectors::forward, Vectors::back, 0.5f), Vectors::forward),
                90.0f, 1e-3f);
}

}  // namespace
}  // namespace Engine

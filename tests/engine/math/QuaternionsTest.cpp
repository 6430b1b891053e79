/*
 * Checks rotation building, decomposition and interpolation mainly by their effect: either a
 * rotated axis is compared with the expected direction, or the angle between two rotations is
 * measured. That avoids comparing components, since q and -q stand for the same rotation. Angles
 * are in degrees throughout.
 */
#include "engine/math/Quaternions.h"

#include <gtest/gtest.h>

#include "engine/math/VectorMath.h"

namespace Engine {
namespace {

// Compares component by component with an absolute tolerance. The checks are non-fatal, so one
// call can report all three components.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(QuaternionsTest, EulerAxesTurnTheWayTheAxesPromise) {
    // These three lines fix the sign convention: yaw turns +Z to +X, positive pitch tips the
    // forward axis down, and roll turns +X to +Y.
    ExpectNear(Quaternions::Euler(0.0f, 90.0f, 0.0f) * Vectors::forward, Vectors::right);
    ExpectNear(Quaternions::Euler(90.0f, 0.0f, 0.0f) * Vectors::forward, Vectors::down);
    ExpectNear(Quaternions::Euler(0.0f, 0.0f, 90.0f) * Vectors::right, Vectors::up);
}

TEST(QuaternionsTest, EulerAppliesZThenXThenY) {
    // A quaternion product applies its rightmost factor first, so this reads as roll, then pitch,
    // then yaw.
    const Quaternion expected = Quaternions::AngleAxis(40.0f, Vectors::up) *
                                Quaternions::AngleAxis(30.0f, Vectors::right) *
                                Quaternions::AngleAxis(20.0f, Vectors::forward);
    const Quaternion actual = Quaternions::Euler(30.0f, 40.0f, 20.0f);
    EXPECT_NEAR(Quaternions::Angle(actual, expected), 0.0f, 1e-3f);
    // Pitch first would leave the forward axis on the right; yaw after pitch keeps it pointing down.
    ExpectNear(Quaternions::Euler(90.0f, 90.0f, 0.0f) * Vectors::forward, Vectors::down);
}

TEST(QuaternionsTest, ToEulerReturnsAnglesInZeroTo360) {
    const struct {
        // Inputs outside 0 to 360 come back wrapped: -30 as 330, 370 as 10 and -5 as 355.
        Vector3 input;
        Vector3 expected;
    } cases[] = {
        {{30.0f, 45.0f, 10.0f}, {30.0f, 45.0f, 10.0f}}, {{-30.0f, 45.0f, 10.0f}, {330.0f, 45.0f, 10.0f}},
        {{0.0f, -90.0f, 0.0f}, {0.0f, 270.0f, 0.0f}},   {{10.0f, 370.0f, -5.0f}, {10.0f, 10.0f, 355.0f}},
        {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        // The tolerance is wider than the default because these components are degrees, not parts
        // of a unit vector.
        ExpectNear(Quaternions::ToEuler(Quaternions::Euler(c.input)), c.expected, 2e-3f);
    }
}

// At a pitch of 90 yaw and roll turn about the same line, so many yaw and roll pairs describe one
// rotation. The test therefore rebuilds the rotation from the angles and compares that, and checks
// pitch alone as a number.
TEST(QuaternionsTest, ToEulerAtGimbalLockStillRebuildsTheRotation) {
    const Quaternion rotation = Quaternions::Euler(90.0f, 30.0f, 0.0f);
    const Vector3 euler = Quaternions::ToEuler(rotation);
    EXPECT_NEAR(Quaternions::Angle(Quaternions::Euler(euler), rotation), 0.0f, 0.1f);
    EXPECT_NEAR(euler.x, 90.0f, 0.1f);
}

TEST(QuaternionsTest, LookRotationFacesForwardAndKeepsUp) {
    const Quaternion look = Quaternions::LookRotation(Vector3(1.0f, 0.0f, 1.0f));
    ExpectNear(look * Vectors::forward, Vectors::Normalized(Vector3(1.0f, 0.0f, 1.0f)));
    ExpectNear(look * Vectors::up, Vectors::up);
}

TEST(QuaternionsTest, LookRotationGuardsDegenerateInput) {
    EXPECT_EQ(Quaternions::LookRotation(Vectors::zero), kIdentityRotation);
    // Forward and up are parallel here, so their cross product is zero and gives no right axis.
    // The result must still face the requested way; its roll is left open.
    ExpectNear(Quaternions::LookRotation(Vectors::up, Vectors::up) * Vectors::forward, Vectors::up);
}

TEST(QuaternionsTest, FromToRotationHandlesOppositeAndZeroVectors) {
    ExpectNear(Quaternions::FromToRotation(Vectors::right, Vectors::up) * Vectors::right, Vectors::up);
    // Opposite vectors have a zero cross product, and any perpendicular axis would do for the half
    // turn. The check looks at where the vector lands, not at which axis was taken.
    ExpectNear(Quaternions::FromToRotation(Vectors::forward, Vectors::back) * Vectors::forward,
               Vectors::back);
    EXPECT_EQ(Quaternions::FromToRotation(Vectors::zero, Vectors::up), kIdentityRotation);
}

TEST(QuaternionsTest, AngleSlerpAndRotateTowards) {
    const Quaternion a = kIdentityRotation;
    const Quaternion b = Quaternions::Euler(0.0f, 90.0f, 0.0f);
    EXPECT_NEAR(Quaternions::Angle(a, b), 90.0f, 1e-3f);
    EXPECT_NEAR(Quaternions::Angle(a, Quaternions::Slerp(a, b, 0.5f)), 45.0f, 1e-3f);
    // t = 2 is clamped to 1, so the result stops at b, 90 degrees away.
    EXPECT_NEAR(Quaternions::Angle(a, Quaternions::Slerp(a, b, 2.0f)), 90.0f, 1e-3f);
    EXPECT_NEAR(Quaternions::Angle(a, Quaternions::RotateTowards(a, b, 30.0f)), 30.0f, 1e-3f);
    // The allowed step of 300 exceeds the 90 degrees between a and b, so the rotation ends on b
    // without passing it.
    EXPECT_NEAR(Quaternions::Angle(b, Quaternions::RotateTowards(a, b, 300.0f)), 0.0f, 1e-3f);
    // Halfway is the point where linear and spherical interpolation agree on direction, by
    // symmetry, so 45 is exact here.
    EXPECT_NEAR(Quaternions::Angle(a, Quaternions::LerpUnclamped(a, b, 0.5f)), 45.0f, 1e-3f);
    EXPECT_NEAR(Quaternions::Angle(b * Quaternions::Inverse(b), a), 0.0f, 1e-3f);
    // A zero vector defines no axis, and no turn is expected in place of a NaN rotation.
    EXPECT_NEAR(Quaternions::Angle(a, Quaternions::AngleAxis(90.0f, Vectors::zero)), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace Engine

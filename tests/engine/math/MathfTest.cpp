/*
 * Pins the scalar helpers at the inputs where implementations tend to differ: ties in rounding,
 * negative numbers, NaN and overflow, angle wrap-around and empty ranges. Most tests are single
 * calls with hand-computed results, while the first SmoothDamp test runs a simulated sequence of
 * frames.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Engine {
namespace {

TEST(MathfTest, RoundToIntSendsHalvesToEven) {
    const struct {
        float value;
        // Ties go to the even neighbour, so 1.5 and 2.5 both give 2; 2.4 and 2.6 show that other
        // values go to the nearest integer.
        int expected;
    } cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-0.5f, 0}, {-1.5f, -2}, {2.4f, 2}, {2.6f, 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.expected) << c.value;
    }
}

TEST(MathfTest, FloorAndCeilGoTowardTheirSide) {
    EXPECT_EQ(Mathf::FloorToInt(-1.2f), -2);
    EXPECT_EQ(Mathf::CeilToInt(-1.2f), -1);
    EXPECT_EQ(Mathf::FloorToInt(3.0f), 3);
}

// C++ leaves a plain cast of NaN, infinity or an out-of-range value to int undefined, so the
// result is fixed here as the smallest int. -2147483648.9 differs from the other large inputs:
// dropping its fraction leaves a value that int can hold, and that value is the smallest int
// itself.
TEST(MathfTest, TruncationGivesSmallestIntForValuesItCannotRepresent) {
    constexpr int kSmallest = std::numeric_limits<int>::min();
    EXPECT_EQ(Mathf::TruncateToInt(-2.7f), -2);
    EXPECT_EQ(Mathf::TruncateToInt(2.7f), 2);
    EXPECT_EQ(Mathf::TruncateToInt(std::numeric_limits<float>::quiet_NaN()), kSmallest);
    EXPECT_EQ(Mathf::TruncateToInt(std::numeric_limits<float>::infinity()), kSmallest);
    EXPECT_EQ(Mathf::TruncateToInt(-std::numeric_limits<float>::infinity()), kSmallest);
    EXPECT_EQ(Mathf::TruncateToInt(3e9f), kSmallest);
    EXPECT_EQ(Mathf::TruncateToInt(-2147483648.0), kSmallest);
    EXPECT_EQ(Mathf::TruncateToInt(-2147483648.9), kSmallest);
    EXPECT_EQ(Mathf::TruncateToLong(std::nan("")), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), kSmallest);
}

TEST(MathfTest, WrappingAndAngles) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(7.0f, 3.0f), 1.0f);
    // A negative input wraps up into the range: -1 + 3 = 2, where std::fmod would give -1.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 3.0f), 2.0f);
    // The wave has a period of twice the length: 3 is one past the peak at 2 and comes back to 1,
    // and 5 wraps to 1 in the next period.
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(5.0f, 2.0f), 1.0f);
    // The raw difference of -340 is brought to the short way round, -340 + 360 = 20. Exactly half
    // a turn stays at +180.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 180.0f), 180.0f);
    // The result is 350 + 20 * 0.5 = 360 and is not wrapped back to 0. With t = 2 the factor is
    // clamped to 1, which gives 370.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 2.0f), 370.0f);
}

TEST(MathfTest, InterpolationHelpers) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 6.0f, 1.5f), 6.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2.0f, 6.0f, 1.5f), 8.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 6.0f, 3.0f), 0.25f);
    // A range of zero width has no meaningful fraction, and 0 is expected instead of a division by
    // zero.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 3.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    // The remaining distance of 1 is smaller than the step of 3, so the value stops at the target.
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    EXPECT_FLOAT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::Sign(-0.1f), -1.0f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
}

TEST(MathfTest, SmoothDampApproachesWithoutOvershoot) {
    float value = 0.0f;
    float velocity = 0.0f;
    float previous = value;
    for (int frame = 0; frame < 200; ++frame) {
        // SmoothDamp updates velocity through the reference, so the same variable must be passed
        // on every frame. The 200 frames cover about 3.3 seconds, roughly eleven times the
        // smoothing time of 0.3.
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, 1.0f / 60.0f);
        ASSERT_LE(value, 10.0f);
        ASSERT_GE(value, previous);
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);
}

TEST(MathfTest, SmoothDampRespectsMaxSpeed) {
    float velocity = 0.0f;
    // At a maximum speed of 5 for 0.1 seconds the value can move by 0.5 at most, however far away
    // the target is.
    const float value = Mathf::SmoothDamp(0.0f, 100.0f, velocity, 0.1f, 0.1f, 5.0f);
    EXPECT_LE(value, 0.5f + 1e-4f);
}

}  // namespace
}  // namespace Engine

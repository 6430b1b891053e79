/*
 * Checks cubic and quadratic Bezier evaluation at the ends, at the midpoint and for parameters
 * outside 0 to 1, which are clamped to the nearest end.
 */
#include "engine/math/Bezier.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

const Vector3 a(0.0f, 0.0f, 0.0f);
const Vector3 b(1.0f, 2.0f, 0.0f);
const Vector3 c(3.0f, 2.0f, 0.0f);
const Vector3 d(4.0f, 0.0f, 0.0f);

TEST(BezierTest, CubicEndsAndClamping) {
    EXPECT_EQ(Bezier::EvaluateCubic(a, b, c, d, 0.0f), a);
    EXPECT_EQ(Bezier::EvaluateCubic(a, b, c, d, 1.0f), d);
    EXPECT_EQ(Bezier::EvaluateCubic(a, b, c, d, 1.5f), d);
    EXPECT_EQ(Bezier::EvaluateCubic(a, b, c, d, -0.5f), a);
    // (a + 3b + 3c + d) / 8
    EXPECT_EQ(Bezier::EvaluateCubic(a, b, c, d, 0.5f), Vector3(2.0f, 1.5f, 0.0f));
}

TEST(BezierTest, QuadraticMidpoint) {
    // (a + 2b + c) / 4
    EXPECT_EQ(Bezier::EvaluateQuadratic(a, b, c, 0.5f), Vector3(1.25f, 1.5f, 0.0f));
    // A parameter of 3 is clamped to 1 and so yields the last control point.
    EXPECT_EQ(Bezier::EvaluateQuadratic(a, b, c, 3.0f), c);
    // The same formula in two dimensions: x is (0 + 2 + 2) / 4 = 1 and y is (0 + 2 + 0) / 4 = 0.5.
    EXPECT_EQ(Bezier::EvaluateQuadratic(Vector2(0.0f), Vector2(1.0f), Vector2(2.0f, 0.0f), 0.5f),
              Vector2(1.0f, 0.5f));
}

}  // namespace
}  // namespace Engine

/*
 * Checks how Gradient evaluates its separate colour and alpha keys in both modes, outside the key
 * range and with no keys. The tests with keys share one gradient, which runs from opaque red to
 * transparent blue.
 */
#include "engine/math/Gradient.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

Gradient RedToBlue(GradientMode mode) {
    return Gradient({{Color::red, 0.0f}, {Color::blue, 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}}, mode);
}

TEST(GradientTest, BlendInterpolatesColourAndAlphaSeparately) {
    // Red is 1 - 0.25 = 0.75; alpha comes from its own keys and happens to fall at the same rate.
    const Color middle = RedToBlue(GradientMode::Blend).Evaluate(0.25f);
    EXPECT_FLOAT_EQ(middle.r, 0.75f);
    EXPECT_FLOAT_EQ(middle.b, 0.25f);
    EXPECT_FLOAT_EQ(middle.a, 0.75f);
    EXPECT_EQ(RedToBlue(GradientMode::Blend).Evaluate(-1.0f), Color::red);
}

TEST(GradientTest, FixedTakesTheNextKey) {
    const Gradient gradient = RedToBlue(GradientMode::Fixed);
    EXPECT_EQ(gradient.Evaluate(0.0f), Color::red);
    // 0.25 is past the key at 0, so the key at 1 applies in full: blue with alpha 0.
    EXPECT_EQ(gradient.Evaluate(0.25f), Color(0.0f, 0.0f, 1.0f, 0.0f));
    EXPECT_EQ(gradient.Evaluate(2.0f), Color(0.0f, 0.0f, 1.0f, 0.0f));
}

TEST(GradientTest, WithoutKeysIsOpaqueWhite) {
    EXPECT_EQ(Gradient().Evaluate(0.4f), Color::white);
}

}  // namespace
}  // namespace Engine

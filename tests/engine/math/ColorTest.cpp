/*
 * Checks conversion between RGB, HSV and Color32, and clamped against unclamped interpolation.
 * Expected values are worked out by hand, except in the round trip, which feeds RGBToHSV's output
 * into HSVToRGB and compares the result with the start.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

#include "engine/math/Color32.h"

namespace Engine {
namespace {

TEST(ColorTest, HsvRoundTrip) {
    // Gray has equal channels and so no hue; it covers the case where the spread between channels
    // is zero.
    const Color colors[] = {
        Color::red, Color::green, Color::blue, Color(0.2f, 0.4f, 0.6f), Color(0.9f, 0.1f, 0.5f), Color::gray};
    for (const Color& color : colors) {
        float h = 0.0f;
        float s = 0.0f;
        float v = 0.0f;
        Color::RGBToHSV(color, h, s, v);
        const Color back = Color::HSVToRGB(h, s, v);
        EXPECT_NEAR(back.r, color.r, 1e-5f);
        EXPECT_NEAR(back.g, color.g, 1e-5f);
        EXPECT_NEAR(back.b, color.b, 1e-5f);
    }
}

TEST(ColorTest, HsvOfKnownColours) {
    float h = 0.0f;
    float s = 0.0f;
    float v = 0.0f;
    // The largest channel gives v = 0.5, and s = (0.5 - 0) / 0.5 = 1. Cyan lies halfway round a
    // hue circle that runs from 0 to 1.
    Color::RGBToHSV(Color(0.0f, 0.5f, 0.5f), h, s, v);
    EXPECT_NEAR(h, 0.5f, 1e-6f);
    EXPECT_NEAR(s, 1.0f, 1e-6f);
    EXPECT_NEAR(v, 0.5f, 1e-6f);
    EXPECT_EQ(Color::HSVToRGB(1.0f / 3.0f, 1.0f, 1.0f), Color::green);
}

TEST(ColorTest, LerpClampsAndUnclampedDoesNot) {
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 2.0f), Color::white);
    const Color beyond = Color::LerpUnclamped(Color::black, Color::white, 2.0f);
    EXPECT_FLOAT_EQ(beyond.r, 2.0f);
    EXPECT_FLOAT_EQ(beyond.a, 1.0f);
    EXPECT_NE(Color::red, Color::green);
}

TEST(ColorTest, Color32ConversionsClampAndRoundHalvesToEven) {
    // 0.5 * 255 = 127.5 is a tie and goes to the even 128; 1.5 and -0.5 are clamped first.
    EXPECT_EQ(Color32(Color(1.5f, -0.5f, 0.5f, 1.0f)), Color32(255, 0, 128, 255));
    EXPECT_EQ(Color32(Color(0.2f, 0.4f, 0.6f, 0.8f)), Color32(51, 102, 153, 204));
    const Color back = Color32(51, 0, 255, 128).ToColor();
    EXPECT_FLOAT_EQ(back.r, 0.2f);
    EXPECT_FLOAT_EQ(back.a, 128.0f / 255.0f);
}

}  // namespace
}  // namespace Engine

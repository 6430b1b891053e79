/*
 * Checks how a screen size becomes a canvas scale, and how that scale shapes the root rect. The
 * parameterised half asks a free-standing CanvasScaler for the number alone; the other half runs
 * the scaler on the fixture's canvas, where Refresh has to carry the scale into the layout before
 * rects are read.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"

namespace Engine {
namespace {

// A match of 0 follows the width ratio and 1 the height ratio; Expand and Shrink do not use it.
struct ScaleCase {
    const char* name;
    Vector2 screen;
    CanvasScaler::ScreenMatchMode mode;
    float match;
    float expected;
};

class CanvasScalerMatchTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(CanvasScalerMatchTest, ScalesFromTheReferenceResolution) {
    CanvasScaler scaler;
    scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1080, 1920};
    scaler.screenMatchMode = GetParam().mode;
    scaler.matchWidthOrHeight = GetParam().match;
    EXPECT_NEAR(scaler.ScaleFor(GetParam().screen), GetParam().expected, 1e-4f);
}

using Mode = CanvasScaler::ScreenMatchMode;
// For a 1080 x 3840 screen the ratios are 1 and 2: the blend gives sqrt(1 x 2), Expand takes the
// smaller and Shrink the larger.
INSTANTIATE_TEST_SUITE_P(
    Cases, CanvasScalerMatchTest,
    ::testing::Values(
        ScaleCase{"PhoneMatchWidth", {720, 1280}, Mode::MatchWidthOrHeight, 0.0f, 720.0f / 1080.0f},
        ScaleCase{"TabletMatchWidth", {1536, 2048}, Mode::MatchWidthOrHeight, 0.0f, 1536.0f / 1080.0f},
        ScaleCase{"TabletMatchHeight", {1536, 2048}, Mode::MatchWidthOrHeight, 1.0f, 2048.0f / 1920.0f},
        // Halfway blends logarithmically: the geometric mean of the two ratios.
        ScaleCase{"HalfwayBlend", {1080, 3840}, Mode::MatchWidthOrHeight, 0.5f, std::sqrt(2.0f)},
        ScaleCase{"Expand", {1080, 3840}, Mode::Expand, 0.0f, 1.0f},
        ScaleCase{"Shrink", {1080, 3840}, Mode::Shrink, 0.0f, 2.0f}),
    [](const auto& param) { return std::string(param.param.name); });

class CanvasRootTest : public UiFixture {};

TEST_F(CanvasRootTest, TheRootRectCoversTheScreenInCanvasUnits) {
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    scaler->matchWidthOrHeight = 1.0f;
    Screen::SetSize(720, 1280);
    Refresh();
    // Matching height gives 2/3, so the root is 720 / (2/3) = 1080 units wide and 1280 / (2/3) =
    // 1920 high.
    const float scale = 1280.0f / 1920.0f;
    EXPECT_NEAR(canvas->effectiveScaleFactor(), scale, 1e-5f);
    EXPECT_NEAR(root->rect().width, 720.0f / scale, 1e-2f);
    EXPECT_NEAR(root->rect().height, 1920.0f, 1e-2f);

    // A bar pinned to the bottom, 100 units high, is 100 x scale pixels on screen.
    Image* bar = AddImage("Bar", root, {0, 0}, {1, 0}, {0, 50}, {0, 100});
    Refresh();
    const auto corners = bar->rectTransform()->worldCorners();
    // Corners run from bottom-left (0) to top-left (1) to top-right (2).
    EXPECT_NEAR(corners[0].x, 0.0f, 1e-3f);
    EXPECT_NEAR(corners[1].y, 100.0f * scale, 1e-3f);
    EXPECT_NEAR(corners[2].x, 720.0f, 1e-2f);
}

TEST_F(CanvasRootTest, ConstantPixelSizeUsesTheScaleFactor) {
    scaler->scaleFactor = 2.0f;
    Refresh();
    // The 1280-pixel screen width at scale 2 leaves 640 units.
    EXPECT_NEAR(root->rect().width, 640.0f, 1e-3f);
    EXPECT_EQ(root->transform()->localScale(), Vector3(2.0f));
}

}  // namespace
}  // namespace Engine

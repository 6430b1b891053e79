/*
 * Checks how anchors, pivot, anchored position and size delta turn into a rect, and how screen
 * points turn back into local ones. The root covers a 1280 x 720 screen, so at scale 1 canvas
 * units and pixels are the same and expected values can be worked out by hand. Some tests read
 * rects after Refresh, others straight after a setter, which shows that corners are computed from
 * current values.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {
namespace {

class RectTransformTest : public UiFixture {};

// The size field is a size delta: it is added to the span between the anchors, so it is the full
// size only where the anchors coincide.
struct PlacementCase {
    const char* name;
    Vector2 anchorMin;
    Vector2 anchorMax;
    Vector2 pivot;
    Vector2 position;
    Vector2 size;
    Rect expected;  // in screen pixels (the canvas is 1280x720 at scale 1)
};

class RectPlacementTest : public RectTransformTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(RectPlacementTest, CornersFollowAnchorsPivotAndSize) {
    const PlacementCase& c = GetParam();
    Image* image = AddImage("Box", root, c.anchorMin, c.anchorMax, c.position, c.size, c.pivot);
    Refresh();
    const auto corners = image->rectTransform()->worldCorners();
    // Corners 0 and 2 are opposite, bottom-left and top-right, which is enough for an unrotated
    // rect.
    EXPECT_NEAR(corners[0].x, c.expected.xMin(), 1e-3f);
    EXPECT_NEAR(corners[0].y, c.expected.yMin(), 1e-3f);
    EXPECT_NEAR(corners[2].x, c.expected.xMax(), 1e-3f);
    EXPECT_NEAR(corners[2].y, c.expected.yMax(), 1e-3f);
}

// OffCentrePivot: the pivot sits at (640, 360), a quarter across 200 and three quarters up 100, so
// the corner is (640 - 50, 360 - 75) = (590, 285). TopBarStretched: the top is 720 - 5 = 715 and
// the bottom 715 - 80 = 635, with a width of 1280 - 20 = 1260.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectPlacementTest,
    ::testing::Values(
        PlacementCase{
            "Centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {590, 335, 100, 50}},
        PlacementCase{
            "BottomLeftPivotCorner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
        PlacementCase{
            "TopRightPivotCorner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {1170, 650, 100, 50}},
        PlacementCase{
            "StretchedWithInset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}, {20, 10, 1240, 700}},
        PlacementCase{"TopBarStretched", {0, 1}, {1, 1}, {0.5f, 1}, {0, -5}, {-20, 80}, {10, 635, 1260, 80}},
        PlacementCase{"OffCentrePivot",
                      {0.5f, 0.5f},
                      {0.5f, 0.5f},
                      {0.25f, 0.75f},
                      {0, 0},
                      {200, 100},
                      {590, 285, 200, 100}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(RectTransformTest, OffsetsAreTheCornersDistancesFromTheAnchors) {
    RectTransform* rect = RectTransform::Create("Panel", root);
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin({10, 20});
    // Setting one offset must leave the other in place. The size delta is their difference: (-30 -
    // 10, -40 - 20) = (-40, -60).
    rect->SetOffsetMax({-30, -40});
    EXPECT_EQ(rect->sizeDelta(), Vector2(-40, -60));
    EXPECT_EQ(rect->offsetMin(), Vector2(10, 20));
    EXPECT_EQ(rect->offsetMax(), Vector2(-30, -40));
    Refresh();
    const Rect screen = RectTransformUtility::ScreenRect(*rect, nullptr);
    EXPECT_NEAR(screen.xMin(), 10.0f, 1e-3f);
    // The upper offset of -40 is measured from the top anchor: 720 - 40 = 680.
    EXPECT_NEAR(screen.yMax(), 680.0f, 1e-3f);
}

TEST_F(RectTransformTest, ChildrenFollowWhenTheParentResizes) {
    Image* panel = AddImage("Panel", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
    Image* corner = AddImage("Corner", panel, {1, 1}, {1, 1}, {0, 0}, {20, 20}, {1, 1});
    // The child is not touched after this and no Refresh runs, yet its corner must move to the
    // panel's new top-right.
    panel->rectTransform()->SetSizeDelta({600, 300});
    const auto corners = corner->rectTransform()->worldCorners();
    EXPECT_NEAR(corners[2].x, 640.0f + 300.0f, 1e-3f);
    EXPECT_NEAR(corners[2].y, 360.0f + 150.0f, 1e-3f);
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
    RectTransform* rect = RectTransform::Create("Box", root);
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetAnchoredPosition({100, 100});
    // The change is made on the transform, behind the rect's back, so the anchored position has to
    // be derived from it.
    rect->transform()->Translate({5, -5, 0});
    EXPECT_EQ(rect->anchoredPosition(), Vector2(105, 95));

    RectTransform* other = RectTransform::Create("Other", root);
    other->SetAnchors({1, 1}, {1, 1});
    // Passing false keeps the local position and not the world one. The anchors now refer to the
    // new parent's rect, so the anchored position becomes -535 + 50 and -265 + 50.
    rect->transform()->SetParent(other->transform(), false);
    // The local position (-535, -265) is kept and now read against the new parent's corner (-50, -50).
    EXPECT_EQ(rect->anchoredPosition(), Vector2(-485, -215));
}

TEST_F(RectTransformTest, InsetFromAnEdgePinsTheRect) {
    RectTransform* rect = RectTransform::Create("Row", root);
    // Each call settles one axis, so the second must not disturb the first. Top: 720 - 30 = 690 is
    // the upper edge, with 50 below it.
    rect->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 30, 50);
    rect->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 10, 200);
    const Rect screen = RectTransformUtility::ScreenRect(*rect, nullptr);
    EXPECT_NEAR(screen.yMax(), 690.0f, 1e-3f);
    EXPECT_NEAR(screen.height, 50.0f, 1e-3f);
    EXPECT_NEAR(screen.xMin(), 10.0f, 1e-3f);
    EXPECT_NEAR(screen.width, 200.0f, 1e-3f);
}

TEST_F(RectTransformTest, ScreenPointsMapToLocalPointsThroughTheCanvasScale) {
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    // Both ratios are 2 (1280 / 640 and 720 / 360), so the result does not depend on how width and
    // height are matched.
    scaler->referenceResolution = {640, 360};
    RectTransform* rect = RectTransform::Create("Box", root);
    rect->SetSizeDelta({100, 100});
    Refresh();
    const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, {740, 460}, nullptr);
    ASSERT_TRUE(local.has_value());
    EXPECT_NEAR(local->x, 50.0f, 1e-3f) << "100 screen pixels are 50 canvas units at scale 2";
    EXPECT_NEAR(local->y, 50.0f, 1e-3f);
    // The rect is 200 pixels wide on screen and reaches (740, 460); that corner still counts as
    // inside, one pixel further does not.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*rect, {740, 460}, nullptr));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*rect, {741, 460}, nullptr));
}

}  // namespace
}  // namespace Engine

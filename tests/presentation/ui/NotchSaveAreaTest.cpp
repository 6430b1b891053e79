/*
 * Checks how NotchSaveArea turns the screen's safe area, in pixels, into panel anchors, which are
 * fractions of the 720 x 1280 screen. The fixture sets the safe area and lists one panel before a
 * test calls Init. After that the static calls Refresh, RegisterRectTransform and ApplySafeArea
 * act without naming a fitter, so the tests also cover which settings those calls pick up.
 */
#include <gtest/gtest.h>

#include "UIWorld.h"
#include "presentation/ui/IAdsBannerState.h"
#include "presentation/ui/NotchSaveArea.h"

namespace Lumaris {
namespace {

using Engine::Vector2;

// Reserves banner space at all times, so the position is the one thing that varies between tests.
class FixedBanner : public IAdsBannerState {
public:
    explicit FixedBanner(BannerPosition where) : position(where) {}
    bool IsBannerSpaceReserved() const override { return true; }
    BannerPosition Position() const override { return position; }

private:
    BannerPosition position;
};

// A 720 x 1280 screen with a notch taking the top 80 pixels and a bar taking the left 20.
class NotchSaveAreaTest : public UIWorld {
protected:
    NotchSaveAreaTest() {
        Engine::Screen::SetSafeArea(Engine::ScreenRect{20.0f, 0.0f, 700.0f, 1200.0f});
        panel = Engine::RectTransform::Create("Safe", root);
        area.safePanels.emplace_back(panel);
    }
    // The current banner is global, so it is cleared here to keep it out of the next test.
    ~NotchSaveAreaTest() override { IAdsBannerState::SetCurrent(nullptr); }

    NotchSaveArea area;
    Engine::RectTransform* panel = nullptr;
};

TEST_F(NotchSaveAreaTest, PanelsAreAnchoredToTheSafeArea) {
    area.Init();
    EXPECT_EQ(panel->anchorMin(), Vector2(20.0f / 720.0f, 0.0f));
    // The right edge is (20 + 700) / 720 = 1. Y counts from the bottom, so the notch lowers the
    // upper anchor and leaves the lower one at 0.
    EXPECT_EQ(panel->anchorMax(), Vector2(1.0f, 1200.0f / 1280.0f));
}

TEST_F(NotchSaveAreaTest, WithoutConformingOnYThePanelsSpanTheFullHeight) {
    area.conformY = false;
    area.Init();
    EXPECT_EQ(panel->anchorMin(), Vector2(20.0f / 720.0f, 0.0f));
    EXPECT_EQ(panel->anchorMax(), Vector2(1.0f, 1.0f));
}

TEST_F(NotchSaveAreaTest, BannerSpaceIsLeftFreeOnTheBannersSide) {
    const FixedBanner bottom(BannerPosition::Bottom);
    IAdsBannerState::SetCurrent(&bottom);
    area.Init();
    // The banner takes 90 pixels on its own side. At the bottom the lower anchor rises from 0 to
    // 90; at the top the upper one drops from 1200 to 1110.
    EXPECT_FLOAT_EQ(panel->anchorMin().y, 90.0f / 1280.0f);
    EXPECT_FLOAT_EQ(panel->anchorMax().y, 1200.0f / 1280.0f);

    const FixedBanner top(BannerPosition::Top);
    IAdsBannerState::SetCurrent(&top);
    // The refit is forced, because the safe area is the same as at Init.
    NotchSaveArea::Refresh(true);
    EXPECT_FLOAT_EQ(panel->anchorMin().y, 0.0f);
    EXPECT_FLOAT_EQ(panel->anchorMax().y, 1110.0f / 1280.0f);
}

TEST_F(NotchSaveAreaTest, RefitsOnlyOnChangeOrForceAndRegistersLatePanels) {
    area.Init();
    // Zeroed anchors serve as a marker: they stay as long as no refit happens.
    panel->SetAnchors(Vector2(0.0f), Vector2(0.0f));
    NotchSaveArea::Refresh();
    EXPECT_EQ(panel->anchorMax(), Vector2(0.0f));  // nothing changed
    Engine::Screen::SetSafeArea(Engine::ScreenRect{0.0f, 0.0f, 720.0f, 1280.0f});
    NotchSaveArea::Refresh();
    EXPECT_EQ(panel->anchorMax(), Vector2(1.0f));
    Engine::RectTransform* late = Engine::RectTransform::Create("Late", root);
    // A panel registered after Init is fitted during the call, with no Refresh.
    NotchSaveArea::RegisterRectTransform(late);
    EXPECT_EQ(late->anchorMin(), Vector2(0.0f));
    EXPECT_EQ(late->anchorMax(), Vector2(1.0f));
}

TEST_F(NotchSaveAreaTest, AFitterThatIsGoneLeavesLaterPanelsToTheDefaults) {
    {
        // The fixture's own fitter is not initialised in this test, so no fitter is live once this
        // one leaves its scope.
        NotchSaveArea scoped;
        scoped.conformY = false;
        scoped.Init();
    }
    Engine::RectTransform* late = Engine::RectTransform::Create("Late", root);
    NotchSaveArea::RegisterRectTransform(late);
    NotchSaveArea::ApplySafeArea(Engine::Rect(0.0f, 0.0f, 720.0f, 640.0f));
    // 640 of 1280 gives 0.5. Had conformY = false outlived its fitter, the upper anchor would be
    // 1.
    EXPECT_EQ(late->anchorMax(), Vector2(1.0f, 0.5f));
}

}  // namespace
}  // namespace Lumaris

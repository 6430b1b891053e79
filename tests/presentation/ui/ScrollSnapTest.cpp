/*
 * Checks the tweens that scroll a list until a given item is in place. The fixture builds
 * viewport, content and item as nested rectangles and wires them to a ScrollRect. The tests start
 * a snap, step its frames and read the content's anchored position, as it is the content that
 * moves and not the item.
 */
#include <gtest/gtest.h>

#include "UIWorld.h"
#include "engine/ui/ScrollRect.h"
#include "presentation/tween/ScrollRectTweenExtensions.h"

namespace Lumaris {
namespace {

using Engine::Vector2;

// A vertical list: a 400 x 400 viewport with a tall content, and an item 300 below the content's centre.
class ScrollSnapTest : public UIWorld {
protected:
    ScrollSnapTest() {
        Engine::RectTransform* viewport = Engine::RectTransform::Create("Viewport", root);
        viewport->SetSizeDelta(Vector2(400.0f));
        content = Engine::RectTransform::Create("Content", viewport);
        content->SetSizeDelta(Vector2(400.0f, 1000.0f));
        item = Engine::RectTransform::Create("Item", content);
        item->SetSizeDelta(Vector2(400.0f, 100.0f));
        // The 50 to the side is there to show that a snap leaves the axis that does not scroll
        // alone.
        item->SetAnchoredPosition(Vector2(50.0f, -300.0f));
        scroll = viewport->gameObject()->AddComponent<Engine::ScrollRect>();
        scroll->content = content;
        scroll->viewport = viewport;
        scroll->horizontal = false;
        // Without inertia or limits the scroll view neither drifts nor pulls the content back, so
        // the position read is the tween's own.
        scroll->inertia = false;
        scroll->movementType = Engine::ScrollRect::MovementType::Unrestricted;
    }

    Engine::ScrollRect* scroll = nullptr;
    Engine::RectTransform* content = nullptr;
    Engine::RectTransform* item = nullptr;
};

TEST_F(ScrollSnapTest, TopSnapBringsTheTargetToTheViewportOnScrolledAxesOnly) {
    ScrollRectTweenExtensions::DoSnapTargetTop(scroll, item, 0.5f, 0.0f, 20.0f);
    Step();
    // The item lies 300 down and the last argument takes off 20, so the content has to rise by
    // 280. The first of two frames brings half of that.
    EXPECT_NEAR(content->anchoredPosition().y, 140.0f, 1e-3f);
    Step();
    EXPECT_NEAR(content->anchoredPosition().x, 0.0f, 1e-3f);
    EXPECT_NEAR(content->anchoredPosition().y, 280.0f, 1e-3f);
}

TEST_F(ScrollSnapTest, BottomSnapLiftsByHalfTheViewportAndTheTargetsHeight) {
    ScrollRectTweenExtensions::DoSnapTargetBottom(scroll, item, 0.25f);
    Step();
    // Lifted by 200 + 100 units of the root's world scale.
    const float lift = 300.0f * root->transform()->lossyScale().y;
    // The lift is a world length, so it is divided by the content's own world scale to get
    // anchored units. With equal scales the result is 300 - 300 = 0.
    EXPECT_NEAR(content->anchoredPosition().y, 300.0f - lift / content->transform()->lossyScale().y, 1e-2f);
}

TEST_F(ScrollSnapTest, ScrollViewWithoutContentGivesNoTween) {
    scroll->content.Reset();
    EXPECT_TRUE(ScrollRectTweenExtensions::DoSnapTargetTop(scroll, item, 0.5f).IsEmpty());
}

}  // namespace
}  // namespace Lumaris

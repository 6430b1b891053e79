/*
 * Scrolls a long list inside a masked viewport by drag, by wheel and by normalized position, and
 * checks where the content settles. Input is virtual and is taken up by world steps, so movement,
 * inertia and spring-back unfold frame by frame. The content hangs from the viewport's top: its
 * anchored y is 0 at the start of the list and 600 - 200 = 400 at the end.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

namespace Engine {
namespace {

// A 200 x 200 viewport at the screen centre over a 200 x 600 list pinned to its top.
class ScrollRectTest : public UiFixture {
protected:
    // The viewport covers (540, 260) to (740, 460) on screen. Its Image gives the pointer
    // something to hit, as the content has no graphic of its own. A size delta of 0 across
    // stretched anchors makes the content as wide as the viewport.
    ScrollRectTest() {
        Image* view = AddImage("Viewport", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200});
        view->gameObject()->AddComponent<RectMask2D>();
        RectTransform* list = RectTransform::Create("Content", view);
        list->SetAnchors({0, 1}, {1, 1});
        list->SetPivot({0.5f, 1});
        list->SetSizeDelta({0, 600});
        list->SetAnchoredPosition({0, 0});
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->content = list;
        scroll->horizontal = false;
        content = list;
        Input::Init();
        world.Step();
    }
    ~ScrollRectTest() override { Input::Shutdown(); }

    // A drag in frames; the drag begins past the threshold, at the first step (20 pixels).
    void Drag(Vector2 from, Vector2 to, int steps) {
        VirtualInput::PointerDown(from);
        world.Step();
        for (int i = 1; i <= steps; ++i) {
            VirtualInput::PointerMove(from +
                                      (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            world.Step();
        }
        VirtualInput::PointerUp(to);
        world.Step();
    }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, DraggingMovesTheContentAndInertiaCarriesItOn) {
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f) << "starts at the top";
    // Four steps of 20 pixels; the first goes on crossing the threshold, which leaves 60 for the
    // content.
    Drag({640, 300}, {640, 380}, 4);
    const float released = content->anchoredPosition().y;
    EXPECT_GE(released, 60.0f) << "the dragged distance, plus the release frame's glide";
    EXPECT_LT(released, 80.0f);
    EXPECT_GT(scroll->velocity().y, 0.0f);
    world.StepSeconds(0.5);
    EXPECT_GT(content->anchoredPosition().y, released) << "keeps going after release";
    world.StepSeconds(5.0);
    EXPECT_EQ(scroll->velocity(), Vector2(0.0f)) << "and comes to rest";
}

TEST_F(ScrollRectTest, ElasticContentSpringsBackAndClampedContentStopsAtTheEdge) {
    // Without inertia a release adds no speed, so what moves the content afterwards is the spring.
    scroll->inertia = false;
    Drag({640, 380}, {640, 300}, 4);
    EXPECT_LT(content->anchoredPosition().y, 0.0f) << "pulled past the top, with resistance";
    EXPECT_GT(content->anchoredPosition().y, -80.0f);
    world.StepSeconds(1.0);
    EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 0.5f);

    scroll->movementType = ScrollRect::MovementType::Clamped;
    // At 100 pixels a drag, less the first step of 20, six drags ask for 480, more than the 400
    // available, so the clamp is reached.
    for (int i = 0; i < 6; ++i) {
        Drag({640, 300}, {640, 400}, 5);
    }
    EXPECT_NEAR(content->anchoredPosition().y, 400.0f, 1e-3f) << "600 high in a 200 view";
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-4f);
}

TEST_F(ScrollRectTest, NormalizedPositionAndTheWheelMoveTheContent) {
    // Position 1 is the top and 0 the bottom, so 0.25 means (1 - 0.25) x 400 = 300.
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(content->anchoredPosition().y, 300.0f, 1e-3f);
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->scrollSensitivity = 50.0f;
    // The wheel goes to what lies under the pointer, so it is first moved over the viewport.
    VirtualInput::PointerMove({640, 360});
    VirtualInput::Scroll({0, 1});
    world.Step();
    // One notch at sensitivity 50 takes 300 back to 250.
    EXPECT_NEAR(content->anchoredPosition().y, 250.0f, 1e-3f) << "wheel up shows what is above";
    scroll->StopMovement();
    EXPECT_EQ(scroll->velocity(), Vector2(0.0f));
}

TEST_F(ScrollRectTest, TheMaskClipsAndCullsTheList) {
    // The row occupies 500 to 600 below the content's top. The viewport shows 0 to 200 at first
    // and 400 to 600 once the content is moved by 400.
    Image* row = AddImage("Row", content, {0, 1}, {1, 1}, {0, -550}, {0, 100});
    Refresh();
    EXPECT_FALSE(row->drawn()) << "below the viewport";
    content->SetAnchoredPosition({0, 400});
    Refresh();
    ASSERT_TRUE(row->drawn());
    ASSERT_TRUE(row->clipRect().has_value());
    EXPECT_EQ(*row->clipRect(), Rect(540, 260, 200, 200));
}

}  // namespace
}  // namespace Engine

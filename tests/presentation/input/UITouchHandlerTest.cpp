/*
 * Drives a touch handler directly with made-up pointer events and reads the result back through
 * its static getters. A press sets the centre, drags move the finger away from it, and the gap
 * between the two is scaled to 0..1 by the handler's limits. That state is static, so it is
 * unloaded before and after each test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/EventData.h"
#include "presentation/input/UITouchHandler.h"

namespace Lumaris {
namespace {

class UITouchHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        UITouchHandler::UnloadStatic();
        handler = Engine::GameObject::Create("Screen")->AddComponent<UITouchHandler>();
        handler->minOffset = 10.0f;
        handler->maxOffset = 110.0f;
        handler->snappingLerp = 6.0f;
    }
    void TearDown() override { UITouchHandler::UnloadStatic(); }

    void Send(void (UITouchHandler::*handle)(Engine::PointerEventData&), Engine::Vector2 at) {
        Engine::PointerEventData data;
        data.position = at;
        (handler->*handle)(data);
    }

    Engine::TestWorld world;
    UITouchHandler* handler = nullptr;
};

TEST_F(UITouchHandlerTest, OffsetIsClampedBetweenTheMinimumAndTheMaximum) {
    Send(&UITouchHandler::OnPointerDown, {100, 100});
    EXPECT_TRUE(UITouchHandler::IsPressed());
    // The finger is 60 from the centre, so (60 - 10) / (110 - 10) gives 0.5.
    Send(&UITouchHandler::OnDrag, {160, 100});
    EXPECT_FLOAT_EQ(UITouchHandler::ClampedOffset(), 0.5f);
    Send(&UITouchHandler::OnDrag, {400, 100});  // the centre is pulled along, 110 behind
    EXPECT_FLOAT_EQ(UITouchHandler::ClampedOffset(), 1.0f);
    EXPECT_FLOAT_EQ(UITouchHandler::Offset().x, 110.0f);

    Send(&UITouchHandler::OnPointerUp, {400, 100});
    EXPECT_FALSE(UITouchHandler::IsPressed());
    EXPECT_EQ(UITouchHandler::Offset(), Engine::Vector2(0.0f));
}

TEST_F(UITouchHandlerTest, TheCentreEasesTowardsAHeldFinger) {
    Send(&UITouchHandler::OnPointerDown, {0, 0});
    Send(&UITouchHandler::OnDrag, {100, 0});
    world.Step(30);  // each frame closes a tenth of the gap
    EXPECT_NEAR(UITouchHandler::Offset().x, 100.0f * std::pow(0.9f, 30.0f), 0.01f);
    // The gap is down to about 4.24 by now, under the minimum of 10, so it counts as zero.
    EXPECT_FLOAT_EQ(UITouchHandler::ClampedOffset(), 0.0f);
}

TEST_F(UITouchHandlerTest, EqualLimitsGiveNoOffset) {
    // The range between the limits is now zero wide, so scaling by it would divide by zero; the
    // result must be a plain zero even with the finger 80 away.
    handler->minOffset = handler->maxOffset = 50.0f;
    Send(&UITouchHandler::OnPointerDown, {0, 0});
    Send(&UITouchHandler::OnDrag, {80, 0});
    EXPECT_EQ(UITouchHandler::ClampedOffset(), 0.0f);
    EXPECT_EQ(UITouchHandler::GetInputDirection(), Engine::Vector3(0.0f));
}

}  // namespace
}  // namespace Lumaris

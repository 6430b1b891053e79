/*
 * Checks that mouse and fingers arrive as one list of touches with phases, in pixels counted from
 * the bottom left. VirtualInput takes positions in that same system, while the raw SDL events some
 * tests build use SDL's top-left origin, so those tests cover the conversion. As with keys, events
 * take effect at the next BeginFrame. The fixture fixes the screen size because the expected
 * positions depend on it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"
#include "engine/platform/Screen.h"

namespace Engine {
namespace {

class PointerTest : public ::testing::Test {
protected:
    void SetUp() override { Screen::SetSize(800, 600); }
    // Leaves the screen at 1280 by 720, so the 800 by 600 used here does not carry over into tests
    // that run later.
    void TearDown() override {
        Input::Shutdown();
        Screen::SetSize(1280, 720);
    }

    // Lists the phases in touch order, so one comparison checks the number of touches, their order
    // and their states. With no touches the list is empty.
    static std::vector<TouchPhase> Phases() {
        std::vector<TouchPhase> phases;
        for (int i = 0; i < Input::touchCount(); ++i) {
            phases.push_back(Input::GetTouch(i).phase);
        }
        return phases;
    }

    // Positions are fractions of the window from 0 to 1, measured from the top left as SDL reports
    // them, not pixels.
    static void SendFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        ASSERT_TRUE(Input::HandleEvent(event));
    }
};

TEST_F(PointerTest, TheMouseIsATouchThroughAllPhases) {
    VirtualInput::PointerDown({100.0f, 200.0f});
    Input::BeginFrame();
    ASSERT_EQ(Phases(), std::vector{TouchPhase::Began});
    EXPECT_EQ(Input::GetTouch(0).fingerId, Touch::MOUSE_FINGER_ID);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100.0f, 200.0f));
    EXPECT_TRUE(Input::GetMouseButtonDown(MouseButton::Left));

    VirtualInput::PointerMove({130.0f, 180.0f});
    VirtualInput::PointerMove({140.0f, 170.0f});
    Input::BeginFrame();
    ASSERT_EQ(Phases(), std::vector{TouchPhase::Moved});
    // The delta spans the whole frame and not just the last event: from (100, 200) through (130,
    // 180) to (140, 170) is (40, -30).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(40.0f, -30.0f));
    EXPECT_EQ(Input::mousePosition(), Vector2(140.0f, 170.0f));

    Input::BeginFrame();
    ASSERT_EQ(Phases(), std::vector{TouchPhase::Stationary});
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0.0f));
    EXPECT_TRUE(Input::GetMouseButton(MouseButton::Left));

    // The release happens at a new position, yet the phase is Ended rather than Moved, and the
    // touch carries the final position. It stays listed for this one frame and is gone in the
    // next.
    VirtualInput::PointerUp({150.0f, 170.0f});
    Input::BeginFrame();
    ASSERT_EQ(Phases(), std::vector{TouchPhase::Ended});
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(150.0f, 170.0f));
    EXPECT_TRUE(Input::GetMouseButtonUp(MouseButton::Left));

    Input::BeginFrame();
    EXPECT_TRUE(Phases().empty());
}

TEST_F(PointerTest, AClickShorterThanAFrameIsSeenBeganThenEnded) {
    VirtualInput::PointerDown({10.0f, 10.0f});
    VirtualInput::PointerUp({10.0f, 10.0f});

    // The two views of the click differ. Both button edges appear in this frame, but a touch has
    // only one phase at a time, so its Ended is held back to the next frame and code watching for
    // Began still sees it.
    Input::BeginFrame();
    EXPECT_EQ(Phases(), std::vector{TouchPhase::Began});
    EXPECT_TRUE(Input::GetMouseButtonDown(MouseButton::Left));
    EXPECT_TRUE(Input::GetMouseButtonUp(MouseButton::Left));
    Input::BeginFrame();
    EXPECT_EQ(Phases(), std::vector{TouchPhase::Ended});
    Input::BeginFrame();
    EXPECT_TRUE(Phases().empty());
}

TEST_F(PointerTest, PositionsHaveTheirOriginAtTheBottomLeft) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = 10;
    event.motion.y = 0;  // SDL's top row
    Input::HandleEvent(event);
    SendFinger(SDL_FINGERDOWN, 7, 1.0f, 1.0f);  // SDL's bottom-right corner
    Input::BeginFrame();

    // The top row 0 becomes 600 - 1 - 0 = 599. The finger at (1, 1) lands on the last column and
    // the bottom row, (799, 0), and not on 800, which would lie outside the screen.
    EXPECT_EQ(Input::mousePosition(), Vector2(10.0f, 599.0f));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(799.0f, 0.0f));
}

TEST_F(PointerTest, FingersAreTrackedapartAndSdlsMouseCopiesOfThemIgnored) {
    SendFinger(SDL_FINGERDOWN, 1, 0.25f, 0.5f);
    SendFinger(SDL_FINGERDOWN, 2, 0.75f, 0.5f);
    SDL_Event copy{};
    copy.type = SDL_MOUSEBUTTONDOWN;
    // SDL can repeat a touch as mouse events, marked with this device id. Counting such a copy
    // would add a third touch, press the left button and turn the last used device from Touch to
    // KeyboardMouse.
    copy.button.which = SDL_TOUCH_MOUSEID;
    copy.button.button = SDL_BUTTON_LEFT;
    Input::HandleEvent(copy);
    Input::BeginFrame();
    ASSERT_EQ(Phases(), (std::vector{TouchPhase::Began, TouchPhase::Began}));
    EXPECT_FALSE(Input::GetMouseButton(MouseButton::Left));
    EXPECT_EQ(Input::lastUsedDevice(), InputDevice::Touch);

    SendFinger(SDL_FINGERMOTION, 2, 0.8f, 0.5f);
    SendFinger(SDL_FINGERUP, 1, 0.25f, 0.5f);
    Input::BeginFrame();
    // Finger 1 still comes first although its release was sent after finger 2 moved: touches keep
    // the order in which they went down.
    EXPECT_EQ(Phases(), (std::vector{TouchPhase::Ended, TouchPhase::Moved}));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 2);

    Input::BeginFrame();
    ASSERT_EQ(Phases(), std::vector{TouchPhase::Stationary});
    // Once the ended touch has left the list, finger 2 moves from index 1 to 0. An index is
    // therefore good for one frame only, and fingerId is what follows a finger.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
}

TEST_F(PointerTest, OtherMouseButtonsAreNoTouchAndTheWheelLastsOneFrame) {
    SDL_Event right{};
    right.type = SDL_MOUSEBUTTONDOWN;
    right.button.button = SDL_BUTTON_RIGHT;
    Input::HandleEvent(right);
    // The scroll amount belongs to the frame it arrived in and falls back to zero without any
    // further event.
    VirtualInput::Scroll({0.0f, 2.0f});
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(MouseButton::Right));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0.0f, 2.0f));

    Input::BeginFrame();
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0.0f));
}

// A person moving the mouse or typing over a scripted run's window must not change its result.
TEST_F(PointerTest, ARunIgnoringRealDevicesTakesOnlyScriptedInput) {
    Input::IgnoreRealDevices(true);
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 10;
    press.button.y = 10;
    // HandleEvent still returns true for an event it ignores, so the result means that the event
    // was recognised, not that it changed any state.
    EXPECT_TRUE(Input::HandleEvent(press));
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_W;
    EXPECT_TRUE(Input::HandleEvent(key));
    SendFinger(SDL_FINGERDOWN, 3, 0.5f, 0.5f);
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::anyKeyDown());

    VirtualInput::PointerDown({100.0f, 200.0f});
    // The same key that was ignored above now registers, so events are told apart by their source
    // and not by their content.
    VirtualInput::KeyDown(KeyCode::W);
    Input::BeginFrame();
    ASSERT_EQ(Phases(), std::vector{TouchPhase::Began});
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100.0f, 200.0f));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
}

}  // namespace
}  // namespace Engine

/*
 * Drives virtual controllers through SDL and checks what the engine's input layer reports for
 * them: arrival and removal, button edges, axes, dead zone, rumble and which pad is current. Each
 * test sets values on a VirtualGamepad, calls NextFrame, then reads the matching Gamepad, found by
 * the id both share. Nothing set on a pad is expected to show before that call. The fixture starts
 * and stops the input system around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/VirtualGamepad.h"
#include "engine/input/VirtualInput.h"

namespace Engine {
namespace {

class GamepadTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Init();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without
        // SDL's controller subsystem. TearDown still runs.
        ASSERT_NE(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u);
    }
    void TearDown() override {
        // The dead zone is set through a static call and one test raises it to 0.2, so the value
        // is put back for the tests that follow.
        Gamepad::SetDeadZone(0.1f);
        Input::Shutdown();
    }

    // What a frame sees after the virtual pads' latest values reached SDL.
    static void NextFrame() {
        // The order matters: pad values must be with SDL before BeginFrame builds the frame, or
        // tests would see them one frame late.
        VirtualGamepad::Update();
        Input::BeginFrame();
    }
};

TEST_F(GamepadTest, PadsComeAndGoWithEvents) {
    std::vector<int> added;
    std::vector<int> removed;
    const int addedToken = Input::GamepadAdded.Add([&](int id) { added.push_back(id); });
    const int removedToken = Input::GamepadRemoved.Add([&](int id) { removed.push_back(id); });

    // Held by pointer so that the test can unplug the pad midway by destroying it. The id is
    // copied out because it is still needed for lookups after that.
    auto pad = std::make_unique<VirtualGamepad>();
    ASSERT_TRUE(pad->IsAttached());
    const int id = pad->id();
    NextFrame();
    ASSERT_EQ(Input::gamepadCount(), 1);
    // Comparing the whole list also proves that the event fired exactly once.
    EXPECT_EQ(added, std::vector{id});
    ASSERT_NE(Input::GetGamepad(id), nullptr);
    EXPECT_EQ(Input::currentGamepad(), Input::GetGamepad(id));
    EXPECT_EQ(Input::GetGamepad(id)->name(), "Virtual Gamepad");

    pad.reset();
    NextFrame();
    EXPECT_EQ(Input::gamepadCount(), 0);
    EXPECT_EQ(removed, std::vector{id});
    EXPECT_EQ(Input::GetGamepad(id), nullptr);
    EXPECT_EQ(Input::currentGamepad(), nullptr);

    // The handlers capture the local vectors by reference, so they are removed before those
    // vectors go out of scope.
    Input::GamepadAdded.Remove(addedToken);
    Input::GamepadRemoved.Remove(removedToken);
}

TEST_F(GamepadTest, VirtualPadsStillCountWhenRealDevicesAreIgnored) {
    // Set before the pad exists, so both its arrival and its later button press have to pass the
    // filter.
    Input::IgnoreRealDevices(true);
    VirtualGamepad pad;
    ASSERT_TRUE(pad.IsAttached());
    NextFrame();
    ASSERT_NE(Input::GetGamepad(pad.id()), nullptr);
    pad.SetButton(GamepadButton::A, true);
    NextFrame();
    EXPECT_TRUE(Input::GetGamepad(pad.id())->GetButtonDown(GamepadButton::A));
}

TEST_F(GamepadTest, EveryButtonRoundTripsWithOneFrameEdges) {
    VirtualGamepad pad;
    NextFrame();
    // This reference is kept over many frames, so the Gamepad object has to stay in place while
    // its pad is attached.
    Gamepad& gamepad = *Input::GetGamepad(pad.id());

    // Each button takes three frames: pressed, held, released. It is let go before the next one
    // starts, so the inner loop can demand that exactly one button is down, which exposes two
    // buttons mapped to the same input.
    for (int value = 0; value < static_cast<int>(GamepadButton::Count); ++value) {
        const auto button = static_cast<GamepadButton>(value);
        if (button == GamepadButton::Guide) {
            continue;  // SDL holds a quick Guide release back for a quarter second
        }
        pad.SetButton(button, true);
        NextFrame();
        EXPECT_TRUE(gamepad.GetButtonDown(button)) << value;
        EXPECT_TRUE(gamepad.GetButton(button)) << value;
        EXPECT_TRUE(gamepad.receivedInputThisFrame()) << value;
        for (int other = 0; other < static_cast<int>(GamepadButton::Count); ++other) {
            EXPECT_EQ(gamepad.GetButton(static_cast<GamepadButton>(other)), other == value)
                << value << " " << other;
        }

        NextFrame();
        EXPECT_FALSE(gamepad.GetButtonDown(button)) << value;
        EXPECT_TRUE(gamepad.GetButton(button)) << value;

        pad.SetButton(button, false);
        NextFrame();
        EXPECT_TRUE(gamepad.GetButtonUp(button)) << value;
        EXPECT_FALSE(gamepad.GetButton(button)) << value;
    }
}

TEST_F(GamepadTest, SticksReadWithYUpAndTriggersFromZeroToOne) {
    VirtualGamepad pad;
    // The stick vector (0.6, 0.8) has length 1, full deflection, so limiting it to the unit circle
    // would not alter it. The tolerance of 1e-4 leaves room for SDL's 16-bit axes, whose steps are
    // about 3e-5.
    pad.SetAxis(GamepadAxis::LeftX, 0.6f);
    pad.SetAxis(GamepadAxis::LeftY, 0.8f);
    NextFrame();  // a stick held while the pad is plugged in reads at once
    const Gamepad& gamepad = *Input::GetGamepad(pad.id());
    EXPECT_NEAR(gamepad.leftStick().x, 0.6f, 1e-4f);
    EXPECT_NEAR(gamepad.leftStick().y, 0.8f, 1e-4f);
    EXPECT_FALSE(gamepad.GetButtonDown(GamepadButton::LeftTrigger));

    pad.SetAxis(GamepadAxis::RightY, -0.5f);
    pad.SetAxis(GamepadAxis::LeftTrigger, 0.75f);
    pad.SetAxis(GamepadAxis::RightTrigger, 0.3f);
    NextFrame();
    // With the fixture's usual dead zone of 0.1, -0.5 still reads as -0.5: values beyond the zone
    // are not rescaled, which would give about -0.44.
    EXPECT_NEAR(gamepad.rightStick().y, -0.5f, 1e-4f);
    EXPECT_NEAR(gamepad.GetAxis(GamepadAxis::LeftTrigger), 0.75f, 1e-4f);
    // A trigger also acts as a button. The point where it counts as pressed lies above 0.3 and no
    // higher than 0.75.
    EXPECT_TRUE(gamepad.GetButtonDown(GamepadButton::LeftTrigger));
    EXPECT_NEAR(gamepad.GetAxis(GamepadAxis::RightTrigger), 0.3f, 1e-4f);
    EXPECT_FALSE(gamepad.GetButton(GamepadButton::RightTrigger));
}

TEST_F(GamepadTest, StickNoiseInsideTheDeadZoneIsNoInput) {
    Gamepad::SetDeadZone(0.2f);
    VirtualGamepad pad;
    NextFrame();
    // The key press makes the keyboard the last used device, so stick noise wrongly taken for
    // input would show up as a switch to the gamepad.
    VirtualInput::KeyDown(KeyCode::A);
    // The deflection (0.1, -0.1) has length 0.14, inside the zone of 0.2. Raising x to 0.3 below
    // brings the length to 0.32, outside it.
    pad.SetAxis(GamepadAxis::LeftX, 0.1f);
    pad.SetAxis(GamepadAxis::LeftY, -0.1f);
    NextFrame();
    const Gamepad& gamepad = *Input::GetGamepad(pad.id());

    EXPECT_EQ(gamepad.leftStick(), Vector2(0.0f));
    EXPECT_TRUE(gamepad.IsAtRest());
    EXPECT_FALSE(gamepad.receivedInputThisFrame());
    EXPECT_EQ(Input::lastUsedDevice(), InputDevice::KeyboardMouse);

    pad.SetAxis(GamepadAxis::LeftX, 0.3f);
    NextFrame();
    EXPECT_NEAR(gamepad.leftStick().x, 0.3f, 1e-4f);
    EXPECT_FALSE(gamepad.IsAtRest());
    EXPECT_TRUE(gamepad.receivedInputThisFrame());
    EXPECT_EQ(Input::lastUsedDevice(), InputDevice::Gamepad);
}

TEST_F(GamepadTest, RumbleReachesThePadOrReportsThatItCannot) {
    VirtualGamepad rumbling;
    VirtualGamepad silent(false, "Silent Pad");
    NextFrame();

    EXPECT_TRUE(Input::GetGamepad(rumbling.id())->Rumble(0.5f, 1.0f, 200));
    // Strengths from 0 to 1 map onto 16 bits with rounding: 0.5 * 65535 = 32767.5 becomes 32768.
    EXPECT_EQ(rumbling.lowFrequencyRumble(), 32768);
    EXPECT_EQ(rumbling.highFrequencyRumble(), 65535);
    EXPECT_FALSE(Input::GetGamepad(silent.id())->Rumble(1.0f, 1.0f, 200));
}

TEST_F(GamepadTest, TheCurrentPadIsTheOneUsedLast) {
    VirtualGamepad first;
    VirtualGamepad second;
    NextFrame();
    ASSERT_EQ(Input::gamepadCount(), 2);
    // With no input yet, the pad connected first is the current one.
    EXPECT_EQ(Input::currentGamepad()->id(), first.id());

    second.SetButton(GamepadButton::A, true);
    NextFrame();
    EXPECT_EQ(Input::currentGamepad()->id(), second.id());

    // The second pad still holds its A button here, so a held button must not outweigh a new press
    // on another pad.
    first.SetButton(GamepadButton::B, true);
    NextFrame();
    EXPECT_EQ(Input::currentGamepad()->id(), first.id());
}

}  // namespace
}  // namespace Engine

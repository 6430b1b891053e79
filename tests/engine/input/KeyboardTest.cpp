/*
 * Checks how key events become per-frame state, and how SDL scancodes map to the engine's key
 * codes. Events are queued by VirtualInput or SendKey and take effect at the next BeginFrame,
 * which also ends the edges of the frame before. The last test goes through Runtime::Step instead,
 * to show that the main loop starts input frames by itself.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"
#include "engine/scene/Runtime.h"

namespace Engine {
namespace {

// Has no SetUp: apart from the Runtime test, these tests queue events without calling Input::Init.
// Shutdown after each one keeps held keys from reaching the next.
class KeyboardTest : public ::testing::Test {
protected:
    void TearDown() override { Input::Shutdown(); }

    // Builds a raw SDL event for what the tests do not send through VirtualInput: repeats and
    // scancodes that have no KeyCode. The assertion also requires HandleEvent to report the event
    // as taken.
    static void SendKey(Uint32 type, SDL_Scancode scancode, bool repeat = false) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.scancode = scancode;
        event.key.repeat = repeat ? 1 : 0;
        ASSERT_TRUE(Input::HandleEvent(event));
    }
};

TEST_F(KeyboardTest, EdgesLastOneFrameAndTheHeldStateUntilRelease) {
    VirtualInput::KeyDown(KeyCode::W);
    EXPECT_FALSE(Input::GetKey(KeyCode::W)) << "events wait for the next frame";

    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::W));
    EXPECT_TRUE(Input::anyKeyDown());
    EXPECT_TRUE(Input::keyboardReceivedInput());

    // No new event arrives, so only the held state remains. Holding a key does not count as
    // receiving input, while the release below does.
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::W));
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    EXPECT_FALSE(Input::anyKeyDown());
    EXPECT_FALSE(Input::keyboardReceivedInput());

    VirtualInput::KeyUp(KeyCode::W);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    EXPECT_TRUE(Input::keyboardReceivedInput());

    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::W));
}

TEST_F(KeyboardTest, ATapWithinOneFrameShowsBothEdges) {
    VirtualInput::KeyDown(KeyCode::Space);
    // Both events land in one frame. Comparing only the key's state at frame ends would lose the
    // tap, so the edges have to come from the events themselves.
    VirtualInput::KeyUp(KeyCode::Space);
    Input::BeginFrame();

    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
}

TEST_F(KeyboardTest, KeyRepeatsAreNotNewPresses) {
    VirtualInput::KeyDown(KeyCode::D);
    Input::BeginFrame();
    // While a key is held, SDL keeps sending key-down events with the repeat flag set. They must
    // neither make a new edge nor count as keyboard use.
    SendKey(SDL_KEYDOWN, SDL_SCANCODE_D, true);
    Input::BeginFrame();

    EXPECT_TRUE(Input::GetKey(KeyCode::D));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::D));
    EXPECT_FALSE(Input::keyboardReceivedInput());
}

TEST_F(KeyboardTest, KeysWithoutANameStillCountAsKeyboardUse) {
    // Mute maps to KeyCode::None, so no single key can report it; only the general queries can
    // show the press.
    SendKey(SDL_KEYDOWN, SDL_SCANCODE_MUTE);
    Input::BeginFrame();

    EXPECT_TRUE(Input::anyKeyDown());
    EXPECT_TRUE(Input::keyboardReceivedInput());
    EXPECT_EQ(Input::lastUsedDevice(), InputDevice::KeyboardMouse);
}

TEST_F(KeyboardTest, ScancodesMapToKeysByPlace) {
    // Scancodes stand for a key's place, not the letter a layout puts there. SDL numbers the
    // digits 1 to 9 and then 0, on the keypad too, so both 0 and 9 are listed: a plain offset from
    // 0 would get them wrong.
    const std::pair<SDL_Scancode, KeyCode> cases[] = {
        {SDL_SCANCODE_W, KeyCode::W},          {SDL_SCANCODE_Z, KeyCode::Z},
        {SDL_SCANCODE_0, KeyCode::Alpha0},     {SDL_SCANCODE_1, KeyCode::Alpha1},
        {SDL_SCANCODE_9, KeyCode::Alpha9},     {SDL_SCANCODE_F12, KeyCode::F12},
        {SDL_SCANCODE_KP_0, KeyCode::Keypad0}, {SDL_SCANCODE_KP_9, KeyCode::Keypad9},
        {SDL_SCANCODE_UP, KeyCode::UpArrow},   {SDL_SCANCODE_RETURN, KeyCode::Return},
        {SDL_SCANCODE_MUTE, KeyCode::None},    {SDL_SCANCODE_UNKNOWN, KeyCode::None},
    };
    for (const auto& [scancode, key] : cases) {
        EXPECT_EQ(KeyCodeFromScancode(scancode), key) << SDL_GetScancodeName(scancode);
    }
}

TEST_F(KeyboardTest, EveryKeyHasItsOwnScancode) {
    // Starts just after None, which has no key. If two keys shared a scancode, the way back could
    // return only one of them and the other would fail, as would a new KeyCode added without a
    // mapping.
    for (int value = static_cast<int>(KeyCode::None) + 1; value < static_cast<int>(KeyCode::Count); ++value) {
        const auto key = static_cast<KeyCode>(value);
        EXPECT_EQ(KeyCodeFromScancode(ScancodeFromKeyCode(key)), key) << "KeyCode " << value;
    }
}

TEST_F(KeyboardTest, AFrameOfTheRuntimeAppliesTheQueuedInput) {
    Input::Init();
    VirtualInput::KeyDown(KeyCode::Escape);

    Runtime::Step(1.0f / 60.0f);
    // Read into locals before Runtime::Shutdown, so the checks do not depend on input state that
    // outlives it.
    const bool downInFirstFrame = Input::GetKeyDown(KeyCode::Escape);
    Runtime::Step(1.0f / 60.0f);
    const bool downInSecondFrame = Input::GetKeyDown(KeyCode::Escape);
    Runtime::Shutdown();

    EXPECT_TRUE(downInFirstFrame);
    EXPECT_FALSE(downInSecondFrame);
}

}  // namespace
}  // namespace Engine

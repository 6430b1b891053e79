/*
 * Checks how gamepad presses and touches click UI buttons, and how the static set of active tags
 * decides which buttons may react. StartWith builds two buttons bound to the same gamepad button,
 * where clicking one turns off its own tag and turns on the other's. The tests count clicks, read
 * the active tags frame by frame, and check when the glyph is visible and how its highlight
 * scales. The tags are static, so they are reset around the tests.
 */
#include <gtest/gtest.h>

#include "ControlUiFixture.h"
#include "engine/ui/Button.h"
#include "presentation/input/UIGamepadButton.h"

namespace Lumaris {
namespace {

using Engine::GamepadButton;
using Tag = UIGamepadButtonTag;

TEST(UIGamepadButtonTagTest, EnableAndDisableTouchOnlyTheirBits) {
    UIGamepadButton::UnloadStatic();
    EXPECT_EQ(UIGamepadButton::ActiveButtonTags(), Tag::MainMenu);
    // Tags are bits that can be combined. MainMenu is set after unloading, so adding two and
    // removing Weapons leaves MainMenu and Characters.
    UIGamepadButton::EnableTag(Tag::Weapons | Tag::Characters);
    UIGamepadButton::DisableTag(Tag::Weapons);
    EXPECT_EQ(UIGamepadButton::ActiveButtonTags(), Tag::MainMenu | Tag::Characters);
    UIGamepadButton::DisableTag(Tag::Game);  // not set: nothing changes
    EXPECT_EQ(UIGamepadButton::ActiveButtonTags(), Tag::MainMenu | Tag::Characters);
    UIGamepadButton::DisableAllTags();
    EXPECT_EQ(UIGamepadButton::ActiveButtonTags(), Tag::None);
    UIGamepadButton::UnloadStatic();
}

// A main-menu button that opens the settings, and a settings button bound to the same gamepad button.
class UIGamepadButtonTest : public ControlUiFixture {
protected:
    void SetUp() override { UIGamepadButton::UnloadStatic(); }
    void TearDown() override { UIGamepadButton::UnloadStatic(); }

    void StartWith(InputType type) {
        // Control is given a pointer to this table, so the table is filled before Init.
        gamepadData.data = {{GamepadButtonType::A, glyphSprite}};
        Control::Init(type, &gamepadData, host);
        // The joystick type has no device control to create.
        if (type != InputType::UIJoystick) {
            Control::CreateDeviceControl(type);
        }
        // The two buttons mirror each other. They lie 200 units apart and are 80 high, so a touch
        // at the centre hits Play and not Close.
        play = MakeButton("Play", {0, 0}, Tag::MainMenu, Tag::MainMenu, Tag::Settings, &playClicks);
        settingsClose =
            MakeButton("Close", {0, 200}, Tag::Settings, Tag::Settings, Tag::MainMenu, &closeClicks);
        Refresh();
    }

    UIGamepadButton* MakeButton(const char* name, Engine::Vector2 position, Tag tag, Tag toDisable,
                                Tag toEnable, int* clicks) {
        Engine::Image* image = AddImage(name, root, {0.5f, 0.5f}, {0.5f, 0.5f}, position, {200, 80});
        auto* button = image->gameObject()->AddComponent<Engine::Button>();
        button->SetTargetGraphic(image);
        button->onClick.Add([clicks] { ++*clicks; });
        Engine::Image* glyph = AddImage("Glyph", image, {1, 1}, {1, 1}, {0, 0}, {40, 40});
        auto* gamepadButton = image->gameObject()->AddComponent<UIGamepadButton>();
        // Fields as a template sets them, then the creation step runs again with them.
        gamepadButton->buttonType = GamepadButtonType::A;
        gamepadButton->buttonTag = tag;
        gamepadButton->buttonsToDisable = toDisable;
        gamepadButton->buttonsToEnable = toEnable;
        gamepadButton->gamepadButtonIcon = glyph;
        Control::OnInputChanged.Invoke(Control::GetInputType());
        return gamepadButton;
    }

    // The release is set on the pad but not yet delivered; it arrives with the caller's next
    // Frame. A test must run one before pressing again.
    void PressA() {
        pad->SetButton(GamepadButton::A, true);
        Frame();
        pad->SetButton(GamepadButton::A, false);
    }
    bool GlyphShown(UIGamepadButton* button) { return button->gamepadButtonIcon->gameObject()->activeSelf(); }

    std::shared_ptr<Engine::Sprite> glyphSprite = Engine::Sprite::Create(nullptr, Engine::Rect(0, 0, 8, 8));
    GamepadData gamepadData;
    UIGamepadButton* play = nullptr;
    UIGamepadButton* settingsClose = nullptr;
    int playClicks = 0;
    int closeClicks = 0;
};

TEST_F(UIGamepadButtonTest, AGamepadPressClicksOnlyTheActiveGroupAndSwitchesTagsTwoFramesLater) {
    PlugPad();
    StartWith(InputType::Gamepad);
    PressA();  // frame N
    Frame();   // N + 1: the click lands
    EXPECT_EQ(playClicks, 1);
    EXPECT_EQ(closeClicks, 0);
    // The click has landed but the tags are still the old ones. Switching them in the same frame
    // could let Close, bound to the same button, react to this press.
    EXPECT_EQ(UIGamepadButton::ActiveButtonTags(), Tag::MainMenu);
    Frame();  // N + 2
    EXPECT_EQ(UIGamepadButton::ActiveButtonTags(), Tag::Settings);
    Frame(3);
    EXPECT_EQ(closeClicks, 0);  // the same press does not reach the next screen

    PressA();
    // PressA runs one frame itself, so two more reach the tag switch again, this time back to the
    // main menu.
    Frame(2);
    EXPECT_EQ(closeClicks, 1);
    EXPECT_EQ(playClicks, 1);
    EXPECT_EQ(UIGamepadButton::ActiveButtonTags(), Tag::MainMenu);
}

TEST_F(UIGamepadButtonTest, WithTheJoystickNoGlyphShowsAndTouchClicksSwitchTagsAtOnce) {
    PlugPad();
    StartWith(InputType::UIJoystick);
    EXPECT_FALSE(GlyphShown(play));
    // A pad is plugged in and A is pressed, but under the joystick type the button must ignore it.
    PressA();
    Frame(3);
    EXPECT_EQ(playClicks, 0);

    const Engine::Vector2 centre{640, 360};
    // Both events are sent without a frame between or after them, so the tag switch is seen to
    // happen within the click itself.
    eventSystem->ProcessPointer(-1, centre, true, false);
    eventSystem->ProcessPointer(-1, centre, false, true);
    EXPECT_EQ(playClicks, 1);
    EXPECT_EQ(UIGamepadButton::ActiveButtonTags(), Tag::Settings);
}

TEST_F(UIGamepadButtonTest, GlyphsFollowTheControlKindAndFocus) {
    StartWith(InputType::Keyboard);
    EXPECT_FALSE(GlyphShown(play));

    PlugPad();
    // B is used for the handover because neither button is bound to it, so no click gets mixed in.
    pad->SetButton(GamepadButton::B, true);
    Frame();  // the keyboard hands over to the gamepad
    ASSERT_EQ(Control::GetInputType(), InputType::Gamepad);
    EXPECT_TRUE(GlyphShown(play));
    EXPECT_EQ(play->gamepadButtonIcon->sprite(), glyphSprite);

    play->SetFocus(false);
    EXPECT_FALSE(GlyphShown(play));
    pad->SetButton(GamepadButton::B, false);
    Frame();
    PressA();
    Frame(2);
    EXPECT_EQ(playClicks, 0);  // out of focus: no reaction
}

TEST_F(UIGamepadButtonTest, HighlightLoopsOnceAndReturnsToNormalScale) {
    StartWith(InputType::Gamepad);
    Engine::Transform* glyph = play->gamepadButtonIcon->transform();
    play->StopHighLight();  // nothing to stop
    EXPECT_FALSE(play->IsHighlightActive());

    play->StartHighlight();
    play->StartHighlight();
    // Both start values lie outside the expected range of 0.9 to 1.2, so the first frames replace
    // them.
    float smallest = 2.0f;
    float largest = 0.0f;
    for (int frame = 0; frame < 150; ++frame) {  // two and a half loops
        Frame();
        smallest = std::min(smallest, glyph->localScale().x);
        largest = std::max(largest, glyph->localScale().x);
    }
    EXPECT_NEAR(smallest, 0.9f, 0.01f);
    EXPECT_NEAR(largest, 1.2f, 0.01f);
    // The second StartHighlight must not add a tween, or two loops would drive the same scale.
    EXPECT_EQ(Tween::Holder(UpdateMethod::PerFrame)->TweensCount(), 1);  // one loop, not two

    play->StopHighLight();
    // Stopping eases the scale back instead of setting it at once, so a quarter of a second passes
    // before the check.
    world.StepSeconds(0.25);
    EXPECT_FLOAT_EQ(glyph->localScale().x, 1.0f);
    EXPECT_FALSE(play->IsHighlightActive());
}

}  // namespace
}  // namespace Lumaris

/*
 * Exercises the attack button's static pressed state through pointer events, a gamepad button,
 * deactivation and a hidden canvas, and checks its reload fill. A test calls Build to start
 * Control with one input type and make the button, feeds input, then compares IsButtonPressed and
 * the statuses collected by the listener from SetUp. That list shows that a press is reported when
 * it starts and when it ends, not on the frames between.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ControlUiFixture.h"
#include "presentation/input/AttackButtonBehavior.h"

namespace Lumaris {
namespace {

using Engine::GamepadButton;

// The attack button with its radial fill child and its gamepad button (X).
class AttackButtonTest : public ControlUiFixture {
protected:
    void SetUp() override {
        // The static state outlives a single test, so it is cleared before the listener is added
        // and again in TearDown.
        AttackButtonBehavior::UnloadStatic();
        statusToken =
            AttackButtonBehavior::onStatusChanged.Add([this](bool pressed) { statuses.push_back(pressed); });
    }
    void TearDown() override { AttackButtonBehavior::UnloadStatic(); }

    void Build(InputType type) {
        Control::Init(type, nullptr, host);
        Engine::RectTransform* rect = Engine::RectTransform::Create("Attack", root);
        rect->SetSizeDelta({160, 160});
        Engine::GameObject* object = rect->gameObject();
        object->SetActive(false);  // components first, as a template builds them
        Engine::Image* image = object->AddComponent<Engine::Image>();
        fill = AddImage("Fill", rect, {0, 0}, {1, 1}, {0, 0}, {0, 0});
        fill->SetType(Engine::Image::Type::Filled);
        // The button type and target graphic are set while the object is still inactive, so they
        // are in place when SetActive(true) enables the components.
        object->AddComponent<UIGamepadButton>()->buttonType = GamepadButtonType::X;
        button = object->AddComponent<AttackButtonBehavior>();
        button->SetTargetGraphic(image);
        object->SetActive(true);
        Refresh();
    }
    // The point is the centre of the 1280x720 screen and has to lie on the button; down and up
    // mark the change in this one event.
    void Pointer(bool down, bool up) { eventSystem->ProcessPointer(-1, {640, 360}, down, up); }

    std::vector<bool> statuses;
    int statusToken = 0;
    Engine::Image* fill = nullptr;
    AttackButtonBehavior* button = nullptr;
};

TEST_F(AttackButtonTest, HeldWhileThePointerIsDown) {
    Build(InputType::UIJoystick);
    Pointer(true, false);
    EXPECT_TRUE(AttackButtonBehavior::IsButtonPressed());
    // Three more frames with the pointer held must add no status, which the two-element list below
    // confirms.
    Frame(3);
    EXPECT_TRUE(AttackButtonBehavior::IsButtonPressed());
    Pointer(false, true);
    EXPECT_FALSE(AttackButtonBehavior::IsButtonPressed());
    EXPECT_EQ(statuses, (std::vector{true, false}));
}

TEST_F(AttackButtonTest, HeldWhileItsGamepadButtonIsDown) {
    PlugPad();
    Build(InputType::Gamepad);
    pad->SetButton(GamepadButton::X, true);
    Frame(3);
    EXPECT_TRUE(AttackButtonBehavior::IsButtonPressed());
    pad->SetButton(GamepadButton::X, false);
    Frame();
    EXPECT_FALSE(AttackButtonBehavior::IsButtonPressed());
    EXPECT_EQ(statuses, (std::vector{true, false}));
}

TEST_F(AttackButtonTest, DisablingOrHidingTheButtonReleasesIt) {
    Build(InputType::UIJoystick);
    Pointer(true, false);
    // Deactivation ends the press by itself: no pointer-up event is sent before the check.
    button->gameObject()->SetActive(false);
    EXPECT_FALSE(AttackButtonBehavior::IsButtonPressed());
    button->gameObject()->SetActive(true);

    Pointer(true, false);
    canvas->SetEnabled(false);  // the screen hides
    Frame();
    EXPECT_FALSE(AttackButtonBehavior::IsButtonPressed());
    EXPECT_EQ(statuses, (std::vector{true, false, true, false}));
}

TEST_F(AttackButtonTest, ReloadFillDrivesTheRadialImage) {
    AttackButtonBehavior::SetReloadFill(0.5f);  // no button yet: nothing happens
    Build(InputType::UIJoystick);
    AttackButtonBehavior::SetReloadFill(0.25f);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.25f);
}

}  // namespace
}  // namespace Lumaris

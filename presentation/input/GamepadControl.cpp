/*
 * Feeds the left stick into the tracker each frame while the gamepad is the control, and answers
 * button queries for other code. Control decides which kind is current; Init follows that choice
 * and Update asks Control to change it.
 */
#include "presentation/input/GamepadControl.h"

#include "engine/input/Input.h"
#include "presentation/input/Control.h"

namespace Lumaris {

void GamepadControl::Init() {
    if (Control::GetInputType() != InputType::Gamepad) {
        SetEnabled(false);
        return;
    }
    Control::SetControl(this);
    SetEnabled(true);
    isMovementControlActive = true;
}

void GamepadControl::Update() {
    const Engine::Gamepad* gamepad = Engine::Input::currentGamepad();
    // Checked before the movement flag, so the hand-over works even while movement is disabled.
    if (!gamepad || Engine::Input::keyboardReceivedInput()) {
        Control::ChangeInputType(InputType::Keyboard);
        return;
    }
    if (!isMovementControlActive) {
        return;
    }
    const Engine::Vector2 stick = gamepad->leftStick();
    // The stick's up and down axis becomes z, forward in the horizontal plane.
    tracker.Apply(Engine::Vector3(stick.x, 0.0f, stick.y));
}

void GamepadControl::DisableMovementControl() {
    isMovementControlActive = false;
    // Update no longer feeds the tracker from here on, so the last stick vector would otherwise
    // remain.
    tracker.ZeroInput();
}

namespace {

// Null covers both an unmapped type and a missing gamepad, so callers test one pointer.
const Engine::Gamepad* GamepadWith(GamepadButtonType type, Engine::GamepadButton& button) {
    return ToGamepadButton(type, button) ? Engine::Input::currentGamepad() : nullptr;
}

}  // namespace

bool GamepadControl::WasButtonPressedThisFrame(GamepadButtonType type) {
    Engine::GamepadButton button{};
    const Engine::Gamepad* gamepad = GamepadWith(type, button);
    return gamepad && gamepad->GetButtonDown(button);
}

bool GamepadControl::WasButtonReleasedThisFrame(GamepadButtonType type) {
    Engine::GamepadButton button{};
    const Engine::Gamepad* gamepad = GamepadWith(type, button);
    return gamepad && gamepad->GetButtonUp(button);
}

}  // namespace Lumaris

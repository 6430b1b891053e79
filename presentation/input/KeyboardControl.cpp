/*
 * Polls the keys each frame and passes them to the tracker as a raw vector while the keyboard is
 * the control. Update first looks for a gamepad taking over, then forwards mouse clicks to the
 * world, and reads movement last.
 */
#include "presentation/input/KeyboardControl.h"

#include "engine/input/Input.h"
#include "presentation/input/Control.h"
#include "presentation/ui/WorldSpaceRaycaster.h"

namespace Lumaris {

namespace {

// Opposite keys cancel to 0, and holding a letter with its arrow still counts as 1.
float Axis(Engine::KeyCode positive, Engine::KeyCode positiveArrow, Engine::KeyCode negative,
           Engine::KeyCode negativeArrow) {
    using Engine::Input;
    const float plus = Input::GetKey(positive) || Input::GetKey(positiveArrow) ? 1.0f : 0.0f;
    const float minus = Input::GetKey(negative) || Input::GetKey(negativeArrow) ? -1.0f : 0.0f;
    return plus + minus;
}

}  // namespace

void KeyboardControl::Init() {
    if (Control::GetInputType() != InputType::Keyboard) {
        SetEnabled(false);
        return;
    }
    Control::SetControl(this);
    SetEnabled(true);
    isMovementControlActive = true;
}

void KeyboardControl::Update() {
    const Engine::Gamepad* gamepad = Engine::Input::currentGamepad();
    if (gamepad && gamepad->receivedInputThisFrame() && !gamepad->IsAtRest()) {
        Control::ChangeInputType(InputType::Gamepad);
        return;
    }
    if (Engine::Input::GetMouseButtonDown(Engine::MouseButton::Left)) {
        // Comes before the movement check, so clicks still work while movement is disabled.
        WorldSpaceRaycaster::Raycast(Engine::Input::mousePosition());  // world-space buttons can be clicked
    }
    if (!isMovementControlActive) {
        return;
    }
    tracker.Apply(ReadKeys());
}

Engine::Vector3 KeyboardControl::ReadKeys() {
    using Engine::KeyCode;
    // W and D together give (1, 0, 1); the tracker shortens it to about 0.707 on each axis.
    return {Axis(KeyCode::D, KeyCode::RightArrow, KeyCode::A, KeyCode::LeftArrow), 0.0f,
            Axis(KeyCode::W, KeyCode::UpArrow, KeyCode::S, KeyCode::DownArrow)};
}

}  // namespace Lumaris

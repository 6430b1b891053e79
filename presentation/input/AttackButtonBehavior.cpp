/*
 * Merges touch and gamepad input into one static pressed flag and announces it through
 * onStatusChanged. Pointer events set the flag directly, while Update polls the gamepad and
 * releases a button that has been hidden. The static instance lets other code set the reload fill
 * without holding the button.
 */
#include "presentation/input/AttackButtonBehavior.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "presentation/input/Control.h"
#include "presentation/input/GamepadControl.h"

namespace Lumaris {

void AttackButtonBehavior::Awake() {
    Engine::Button::Awake();
    // The button that woke last is the one SetReloadFill drives.
    instance = this;
    // With no child, or no Image on the first one, the fill reference stays empty and
    // SetReloadFill does nothing.
    if (transform()->childCount() > 0) {
        radialFillImage = transform()->GetChild(0)->gameObject()->GetComponent<Engine::Image>();
    }
    uiGamepadButton = GetComponent<UIGamepadButton>();
}

void AttackButtonBehavior::OnPointerDown(Engine::PointerEventData& data) {
    Engine::Button::OnPointerDown(data);
    SetPressed(true);
}

void AttackButtonBehavior::OnPointerUp(Engine::PointerEventData& data) {
    Engine::Button::OnPointerUp(data);
    SetPressed(false);
}

void AttackButtonBehavior::Update() {
    Engine::Button::Update();
    if (isButtonPressed && !IsShown()) {
        SetPressed(false);  // a hidden button never keeps firing
        return;
    }
    const UIGamepadButton* gamepadButton = uiGamepadButton.Get();
    // Gamepad polling needs both the gamepad input type and a UIGamepadButton on this object,
    // which says which button to watch.
    if (Control::GetInputType() != InputType::Gamepad || !gamepadButton) {
        return;
    }
    if (GamepadControl::WasButtonPressedThisFrame(gamepadButton->ButtonType())) {
        SetPressed(true);
    } else if (GamepadControl::WasButtonReleasedThisFrame(gamepadButton->ButtonType())) {
        SetPressed(false);
    }
}

void AttackButtonBehavior::OnDisable() {
    Engine::Button::OnDisable();
    // A disabled button may get no pointer-up, so the hold ends here; the check spares listeners a
    // release without a press.
    if (isButtonPressed) {
        SetPressed(false);
    }
}

bool AttackButtonBehavior::IsShown() const {
    const Engine::Canvas* canvas = GetComponentInParent<Engine::Canvas>();
    // Without a canvas above it the button counts as shown.
    return !canvas || canvas->isShown();
}

void AttackButtonBehavior::SetPressed(bool pressed) {
    // The flag changes before the event, so listeners can read it. The event is raised on each
    // call, even when the value stays the same.
    isButtonPressed = pressed;
    onStatusChanged.Invoke(pressed);
}

void AttackButtonBehavior::SetReloadFill(float t) {
    AttackButtonBehavior* button = instance.Get();
    if (!button) {
        return;
    }
    if (Engine::Image* fill = button->radialFillImage.Get()) {
        fill->SetFillAmount(t);
    }
}

void AttackButtonBehavior::UnloadStatic() {
    instance.Reset();
    // Reset without raising the event.
    isButtonPressed = false;
    onStatusChanged.Clear();
}

}  // namespace Lumaris

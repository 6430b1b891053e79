#pragma once

#include "engine/scene/Behaviour.h"
#include "presentation/input/GamepadButtonType.h"
#include "presentation/input/IControlBehavior.h"
#include "presentation/input/MovementInputTracker.h"

namespace Lumaris {

// Movement from the gamepad's left stick. Hands over to the keyboard when the keyboard is used or the
// gamepad is gone.
class GamepadControl : public Engine::Behaviour, public IControlBehavior {
public:
    // Becomes the current control when the gamepad is the control kind, else switches itself off.
    void Init();
    void Update() override;

    Engine::Vector3 MovementInput() const override { return tracker.MovementInput(); }
    bool IsMovementInputNonZero() const override { return tracker.IsMovementInputNonZero(); }
    bool IsMovementControlActive() const { return isMovementControlActive; }
    void EnableMovementControl() override { isMovementControlActive = true; }
    void DisableMovementControl() override;
    void ResetControl() override { tracker.Reset(); }
    SimpleCallback& OnMovementInputActivated() override { return tracker.OnMovementInputActivated(); }

    // Whether the button of the current gamepad went down (up) this frame; false without a gamepad.
    static bool WasButtonPressedThisFrame(GamepadButtonType button);
    static bool WasButtonReleasedThisFrame(GamepadButtonType button);

private:
    bool isMovementControlActive = false;
    MovementInputTracker tracker;
};

}  // namespace Lumaris

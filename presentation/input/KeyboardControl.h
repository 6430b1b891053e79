#pragma once

#include "engine/scene/Behaviour.h"
#include "presentation/input/IControlBehavior.h"
#include "presentation/input/MovementInputTracker.h"

namespace Lumaris {

// Movement from W/A/S/D and the arrow keys. Hands over to the gamepad when a gamepad is used; mouse
// presses go to the buttons placed in the world.
class KeyboardControl : public Engine::Behaviour, public IControlBehavior {
public:
    // Becomes the current control when the keyboard is the control kind, else switches itself off.
    void Init();
    void Update() override;

    Engine::Vector3 MovementInput() const override { return tracker.MovementInput(); }
    bool IsMovementInputNonZero() const override { return tracker.IsMovementInputNonZero(); }
    bool IsMovementControlActive() const { return isMovementControlActive; }
    void EnableMovementControl() override { isMovementControlActive = true; }
    // The last vector stays until ResetControl.
    void DisableMovementControl() override { isMovementControlActive = false; }
    void ResetControl() override { tracker.Reset(); }
    SimpleCallback& OnMovementInputActivated() override { return tracker.OnMovementInputActivated(); }

private:
    static Engine::Vector3 ReadKeys();

    bool isMovementControlActive = false;
    MovementInputTracker tracker;
};

}  // namespace Lumaris

/*
 * Moves and turns its object by whatever control is current, so the input source can change
 * between frames without this code knowing. It then logs the result at a fixed frame interval.
 */
#include "presentation/input/testscene/ControlledMover.h"

#include "engine/platform/Debug.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/util/Format.h"
#include "presentation/input/Control.h"

namespace Lumaris {

void ControlledMover::Update() {
    if (IControlBehavior* control = Control::CurrentControl(); control && control->IsMovementInputNonZero()) {
        const Engine::Vector3 input = control->MovementInput();
        transform()->SetPosition(transform()->position() + input * speed * Engine::Time::deltaTime);
        transform()->SetForward(input);
    }
    // Counting before the test puts the first report at frame 30 by default, not at 0. The
    // interval must not be zero.
    if (++frames % reportInterval == 0) {
        Report();
    }
}

void ControlledMover::Report() const {
    const Engine::Vector3 position = transform()->position();
    // Stays at -1 in the log when there is no main camera.
    Engine::Vector3 viewport(-1.0f);
    if (const Engine::Camera* camera = Engine::Camera::main()) {
        viewport = camera->WorldToViewportPoint(position);
    }
    Engine::Debug::Log(Engine::Format(
        "[ControlsTestScene] frame={0} kind={1} marker x={2} z={3} viewport={4},{5}", frames,
        static_cast<int>(Control::GetInputType()), position.x, position.z, viewport.x, viewport.y));
}

}  // namespace Lumaris

#pragma once

#include "core/callbacks/SimpleCallbacks.h"
#include "engine/math/Types.h"

namespace Lumaris {

// The movement vector of a device control: never longer than 1, counted as non-zero above 0.1 and
// reporting each start of movement once.
class MovementInputTracker {
public:
    static constexpr float NON_ZERO_THRESHOLD = 0.1f;

    const Engine::Vector3& MovementInput() const { return movementInput; }
    bool IsMovementInputNonZero() const { return isMovementInputNonZero; }
    SimpleCallback& OnMovementInputActivated() { return onMovementInputActivated; }

    // Takes this frame's raw vector (y ignored).
    void Apply(Engine::Vector3 input);
    void ZeroInput() { movementInput = Engine::Vector3(0.0f); }
    void Reset();

private:
    Engine::Vector3 movementInput{0.0f};
    bool isMovementInputNonZero = false;
    SimpleCallback onMovementInputActivated;
};

}  // namespace Lumaris

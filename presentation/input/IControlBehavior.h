#pragma once

#include "core/callbacks/SimpleCallbacks.h"
#include "engine/math/Types.h"

namespace Lumaris {

// One way of steering the character. Movement is a vector in the horizontal plane: x to the right,
// y always 0, z forward.
class IControlBehavior {
public:
    virtual ~IControlBehavior() = default;

    virtual Engine::Vector3 MovementInput() const = 0;
    virtual bool IsMovementInputNonZero() const = 0;
    virtual void EnableMovementControl() = 0;
    virtual void DisableMovementControl() = 0;
    virtual void ResetControl() = 0;
    // Raised when the movement input starts.
    virtual SimpleCallback& OnMovementInputActivated() = 0;
};

}  // namespace Lumaris

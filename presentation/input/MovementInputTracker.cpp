/*
 * Limits a raw vector to length 1 and detects the moment movement begins.
 */
#include "presentation/input/MovementInputTracker.h"

#include <glm/geometric.hpp>

namespace Lumaris {

void MovementInputTracker::Apply(Engine::Vector3 input) {
    input.y = 0.0f;
    const float length = glm::length(input);
    // Shorter vectors keep their length, so a half-tilted stick stays at half strength.
    if (length > 1.0f) {
        input /= length;  // diagonals move at full speed, not faster
    }
    movementInput = input;
    const bool nonZero = glm::length(input) > NON_ZERO_THRESHOLD;
    if (!isMovementInputNonZero && nonZero) {
        // Set before the callback, so listeners already see the new vector and state.
        isMovementInputNonZero = true;
        onMovementInputActivated.Invoke();
    }
    isMovementInputNonZero = nonZero;
}

void MovementInputTracker::Reset() {
    isMovementInputNonZero = false;
    movementInput = Engine::Vector3(0.0f);
}

}  // namespace Lumaris

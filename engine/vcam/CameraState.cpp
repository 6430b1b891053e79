/*
 * Blends two camera states into a new one, field by field, with one shared weight.
 */
#include "engine/vcam/CameraState.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quaternions.h"
#include "engine/math/VectorMath.h"

namespace Engine {

CameraState CameraState::Lerp(const CameraState& from, const CameraState& to, float t) {
    // A weight of 1.3 counts as 1, so the result never overshoots either end.
    const float clamped = Mathf::Clamp01(t);
    CameraState state;
    state.position = Vectors::Lerp(from.position, to.position, clamped);
    state.rotation = Quaternions::Slerp(from.rotation, to.rotation, clamped);
    state.fieldOfView = Mathf::Lerp(from.fieldOfView, to.fieldOfView, clamped);
    return state;
}

}  // namespace Engine

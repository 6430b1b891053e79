#pragma once

#include "engine/math/Types.h"

namespace Engine {

// What a virtual camera asks of the real one: a pose and a lens.
struct CameraState {
    Vector3 position{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float fieldOfView = 60.0f;

    // Positions and lenses interpolated linearly, rotations along the shorter arc.
    static CameraState Lerp(const CameraState& from, const CameraState& to, float t);
};

}  // namespace Engine

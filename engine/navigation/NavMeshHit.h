#pragma once

#include "engine/math/Types.h"

namespace Engine {

// The answer of a navigation mesh query.
struct NavMeshHit {
    bool hit = false;
    Vector3 position{0.0f};
    float distance = 0.0f;  // from the query's point to `position`
    int mask = 0;           // the area bit of the polygon found
};

}  // namespace Engine

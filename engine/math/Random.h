#pragma once

#include <cstdint>

#include "engine/math/Types.h"

namespace Engine {

// The engine's shared uniform generator (main thread only). Seeded from the system at first use;
// InitState makes every later draw reproducible.
class Random {
public:
    static void InitState(std::uint32_t seed);

    // Uniform in [a, b], both ends included (either order).
    static float Range(float a, float b);
    // Uniform in [a, b): b is excluded; gives a when b <= a.
    static int Range(int a, int b);
    // Uniform in [0, 1], both ends included.
    static float value();
    // A uniform point inside the unit disc.
    static Vector2 insideUnitCircle();
    // A uniform point inside the unit ball.
    static Vector3 insideUnitSphere();
    // A uniform point on the unit sphere.
    static Vector3 onUnitSphere();

    // The next raw 32-bit draw.
    static std::uint32_t NextUInt();
};

}  // namespace Engine

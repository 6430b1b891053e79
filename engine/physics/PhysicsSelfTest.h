#pragma once

namespace Engine {

// Casts a ray at a known box in a private Bullet world and checks the hit. A library built with another
// precision than these headers links fine and then misses or misplaces every ray; this catches it at
// start-up with an error in the log.
class PhysicsSelfTest {
public:
    static bool Run();
};

}  // namespace Engine

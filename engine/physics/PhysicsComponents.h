#pragma once

namespace Engine {

// Makes the physics components (rigid bodies, colliders, joints) known to scene and template files.
// Safe to call more than once.
void RegisterPhysicsComponents();

}  // namespace Engine

#pragma once

namespace Engine {

// Makes the particle system known to scene and template files. Safe to call more than once.
void RegisterParticleComponents();

}  // namespace Engine

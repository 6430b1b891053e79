#pragma once

#include <memory>

#include "engine/particles/ParticleSystem.h"
#include "presentation/particles/ParticleCase.h"

namespace Lumaris {

class ParticleSystemExtensions {
public:
    // Plays a system of the scene (not from a pool) as a tracked effect.
    static std::shared_ptr<ParticleCase> PlayCase(Engine::ParticleSystem* particleSystem, float delay = 0.0f);
};

}  // namespace Lumaris

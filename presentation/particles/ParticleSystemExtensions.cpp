/*
 * Plays a scene system through ParticlesController, so its case is tracked and reclaimed like a
 * pooled one but keeps its parent.
 */
#include "presentation/particles/ParticleSystemExtensions.h"

#include "presentation/particles/ParticlesController.h"

namespace Lumaris {

std::shared_ptr<ParticleCase> ParticleSystemExtensions::PlayCase(Engine::ParticleSystem* particleSystem,
                                                                 float delay) {
    return ParticlesController::PlayParticle(particleSystem, delay);
}

}  // namespace Lumaris

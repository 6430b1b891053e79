#include "presentation/particles/ParticlesTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "presentation/particles/ParticlesController.h"
#include "presentation/particles/RingEffectController.h"
#include "presentation/particles/TrailParticleBehaviour.h"

namespace Lumaris {

void RegisterParticlesTypes() {
    Engine::ComponentRegistry::Register<Engine::ParticleSystem>("ParticleSystem");
    Engine::ComponentRegistry::Register<ParticlesController>("ParticlesController");
    Engine::ComponentRegistry::Register<TrailParticleBehaviour>("TrailParticleBehaviour");
    Engine::ComponentRegistry::Register<RingEffectController>("RingEffectController");
}

}  // namespace Lumaris

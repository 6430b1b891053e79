/*
 * Ties the type names used in the game's data to the C++ classes of the effects, in one call that
 * has to run before such data is loaded.
 */
#include "presentation/particles/ParticlesTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RecordTypes.h"
#include "presentation/floating/FloatingTypes.h"
#include "presentation/particles/ParticlesController.h"
#include "presentation/particles/RingEffectController.h"
#include "presentation/particles/SparksUIAnimation.h"
#include "presentation/particles/TrailParticleBehaviour.h"
#include "presentation/particles/UIParticleSystem.h"
#include "presentation/particles/UIParticleTrail.h"

namespace Lumaris {

// Each string is the key under which its type is looked up, so renaming a class here must leave
// the string as the data spells it. A new effect component needs its own line.
void RegisterParticlesTypes() {
    Engine::ComponentRegistry::Register<ParticlesController>("ParticlesController");
    Engine::ComponentRegistry::Register<TrailParticleBehaviour>("TrailParticleBehaviour");
    Engine::ComponentRegistry::Register<RingEffectController>("RingEffectController");
    Engine::ComponentRegistry::Register<SparksUIAnimation>("SparksUIAnimation");
    // The settings are a record and not a component on an object, hence the other registry.
    Engine::RecordTypes::Register<UI::Particle::UIParticleSettings>("UIParticleSettings");
    Engine::ComponentRegistry::Register<UI::Particle::UIParticle>("UIParticle");
    Engine::ComponentRegistry::Register<UI::Particle::UIParticleSystem>("UIParticleSystem");
    Engine::ComponentRegistry::Register<UI::Particle::UIParticleTrail>("UIParticleTrail");
    RegisterFloatingTypes();  // the floating texts sit beside the effects in the game's data
}

}  // namespace Lumaris

/*
 * Binds the ParticleSystem class to its string name in the component registry.
 */
#include "engine/particles/ParticleComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/particles/ParticleSystem.h"

namespace Engine {

void RegisterParticleComponents() {
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
}

}  // namespace Engine

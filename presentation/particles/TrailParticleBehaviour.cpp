/*
 * Drops the stored streak of the listed trails when the particle is disabled, skipping empty
 * references.
 */
#include "presentation/particles/TrailParticleBehaviour.h"

namespace Lumaris {

void TrailParticleBehaviour::OnParticleDisabled() {
    for (const Engine::Ref<Engine::TrailRenderer>& trail : trails) {
        if (trail) {
            trail->Clear();
        }
    }
}

}  // namespace Lumaris

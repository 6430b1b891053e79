/*
 * Advances and filters the list in a single erase pass, so empty references are dropped along the
 * way.
 */
#include "presentation/particles/UIParticleTicker.h"

#include "engine/scene/GameObject.h"

namespace Lumaris::UI::Particle {

void UIParticleTicker::TickAndReclaim(std::vector<Engine::Ref<UIParticle>>& particles) {
    std::erase_if(particles, [](const Engine::Ref<UIParticle>& particle) {
        if (!particle) {
            return true;
        }
        if (!particle->Tick()) {
            return false;
        }
        // Deactivating is what returns the particle: UIParticlePool::Get looks for inactive
        // objects.
        particle->gameObject()->SetActive(false);
        return true;
    });
}

}  // namespace Lumaris::UI::Particle

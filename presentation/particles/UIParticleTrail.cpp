/*
 * Drops particles at a fixed time gap at the target rect's position, with the same catch-up loop
 * as UIParticleSystem. Nothing spawns until IsPlaying is on and both settings and a pool are
 * present, though particles already dropped keep moving and being reclaimed.
 */
#include "presentation/particles/UIParticleTrail.h"

#include <limits>

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "presentation/particles/UIParticleTicker.h"

namespace Lumaris::UI::Particle {

void UIParticleTrail::Awake() {
    const UIParticleSettings* current = Settings();
    spawnRate = current && current->emissionPerSecond > 0
                    ? 1.0f / static_cast<float>(current->emissionPerSecond)
                    : std::numeric_limits<float>::infinity();
    lastSpawnTime = Engine::Time::time;
}

// Readies a reused trail: without the clock reset, the time since its last use would count as
// elapsed.
void UIParticleTrail::Init() {
    DisableWhenReady = false;
    lastSpawnTime = Engine::Time::time;
}

Engine::Vector2 UIParticleTrail::AnchoredPos() const {
    return targetRect ? targetRect->anchoredPosition() : Engine::Vector2(0.0f);
}

void UIParticleTrail::SetAnchoredPos(const Engine::Vector2& position) {
    if (targetRect) {
        targetRect->SetAnchoredPosition(position);
    }
}

void UIParticleTrail::LateUpdate() {
    UIParticleTicker::TickAndReclaim(particles);
    if (particles.empty() && DisableWhenReady) {
        gameObject()->SetActive(false);
        return;
    }
    const double now = Engine::Time::time;
    const UIParticleSettings* current = Settings();
    if (!IsPlaying || !current || !particlePool) {
        // Holding the clock at the present while idle avoids a rush of particles on resuming.
        lastSpawnTime = now;
        return;
    }
    double elapsed = now - lastSpawnTime;
    bool spawned = false;
    while (static_cast<double>(spawnRate) <= elapsed) {
        elapsed -= static_cast<double>(spawnRate);
        UIParticle* particle = particlePool->Get();
        // All particles of one frame start from the rect's present position and differ by their
        // age.
        particle->Init(*current, static_cast<float>(elapsed), AnchoredPos(),
                       Engine::Vector2(NormalizedVelocity));
        particles.emplace_back(particle);
        spawned = true;
    }
    if (spawned) {
        lastSpawnTime = now - elapsed;
    }
}

}  // namespace Lumaris::UI::Particle

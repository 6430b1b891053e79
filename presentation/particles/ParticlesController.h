#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/tween/TweenHandle.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"
#include "presentation/particles/Particle.h"
#include "presentation/particles/ParticleCase.h"

namespace Lumaris {

// Plays the game's world-space effects by the hash of their name, from pools, optionally after a delay
// or for a limited time, and takes finished effects back: every seventh frame it walks the playing
// effects and returns the ended ones to their pools.
class ParticlesController : public Engine::Behaviour {
public:
    static constexpr int RECLAIM_FRAMES = 7;

    std::vector<Particle> particles;  // registered at Init, in order

    void Init();
    void OnDestroy() override;

    // The name's hash, or -1 (logged) when the particle cannot be registered.
    static int RegisterParticle(Particle& particle);
    static int RegisterParticle(const std::string& name, const Engine::ObjectTemplate* prefab);

    static std::shared_ptr<ParticleCase> PlayParticle(const std::string& particleName, float delay = 0.0f);
    static std::shared_ptr<ParticleCase> PlayParticle(std::int32_t particleHash, float delay = 0.0f);
    static std::shared_ptr<ParticleCase> PlayParticle(Particle* particle, float delay = 0.0f);
    static std::shared_ptr<ParticleCase> PlayParticle(Engine::ParticleSystem* particleSystem,
                                                      float delay = 0.0f);

    static bool HasParticle(const std::string& particleName);
    static bool HasParticle(std::int32_t particleHash);

    static const std::vector<std::shared_ptr<ParticleCase>>& ActiveParticles() { return activeParticles; }
    static std::size_t DelayedCount() { return delayedParticles.size(); }

    // One reclaim walk, as the routine runs it every seventh frame.
    static void ReclaimParticles();

private:
    struct DelayedStart {
        TweenCaseHandle delayedCall;
        ParticleCase* particleCase;
    };

    static std::shared_ptr<ParticleCase> Activate(Engine::ParticleSystem* particleSystem, float delay,
                                                  bool resetParent);
    Engine::Routine ReclaimRoutine();

    static std::map<std::int32_t, Particle*> registerParticles;
    static std::vector<std::unique_ptr<Particle>>
        createdParticles;  // made by the name form of RegisterParticle
    static std::vector<std::shared_ptr<ParticleCase>> activeParticles;
    static std::vector<DelayedStart> delayedParticles;
};

IRONPACT_REFLECT(ParticlesController, particles)

}  // namespace Lumaris

/*
 * Keeps a registry of effects by name hash and follows each played effect until its end. The
 * PlayParticle forms narrow down to Activate, which starts the system at once and lists its case
 * in activeParticles, or parks it in delayedParticles until a delayed call does so.
 * ReclaimRoutine, started by Init, walks the active list and closes the cases that are over. The
 * lists are static and shared by all callers, so OnDestroy has to empty them for the next
 * controller.
 */
#include "presentation/particles/ParticlesController.h"

#include <algorithm>

#include "core/tween/Tween.h"
#include "engine/platform/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/util/Format.h"
#include "engine/util/StringHash.h"

namespace Lumaris {

// Holds plain pointers, into the controller's particles vector or to objects owned by
// createdParticles. The particles vector must therefore not grow or be reordered after Init;
// createdParticles may grow, since its elements sit behind unique_ptr.
std::map<std::int32_t, Particle*> ParticlesController::registerParticles;
std::vector<std::unique_ptr<Particle>> ParticlesController::createdParticles;
std::vector<std::shared_ptr<ParticleCase>> ParticlesController::activeParticles;
std::vector<ParticlesController::DelayedStart> ParticlesController::delayedParticles;

void ParticlesController::Init() {
    for (Particle& particle : particles) {
        RegisterParticle(particle);
    }
    StartCoroutine(ReclaimRoutine());
}

// Makes all its checks before Init, so a rejected particle is left uninitialised. The first holder
// of a hash wins: a second particle with the same name, or with another name of equal hash, is
// refused.
int ParticlesController::RegisterParticle(Particle& particle) {
    if (particle.ParticleName().empty()) {
        Engine::Debug::LogError("[Particle Controller]: Particle can't be initialized with empty name!");
        return -1;
    }
    if (!particle.ParticlePrefab()) {
        Engine::Debug::LogError(
            "[Particle Controller]: Particle can't be initialized without linked prefab!");
        return -1;
    }
    const std::int32_t hash = Engine::StringHash::Of(particle.ParticleName());
    if (registerParticles.contains(hash)) {
        Engine::Debug::LogError("[Particle Controller]: Particle with name " + particle.ParticleName() +
                                " already register!");
        return -1;
    }
    particle.Init();
    registerParticles.emplace(hash, &particle);
    return hash;
}

int ParticlesController::RegisterParticle(const std::string& name, const Engine::ObjectTemplate* prefab) {
    // Stored before registering, because the registry keeps the address; a refused particle is the
    // last element and is simply popped again.
    createdParticles.push_back(std::make_unique<Particle>(name, prefab));
    const int hash = RegisterParticle(*createdParticles.back());
    if (hash == -1) {
        createdParticles.pop_back();
    }
    return hash;
}

std::shared_ptr<ParticleCase> ParticlesController::PlayParticle(const std::string& particleName,
                                                                float delay) {
    const auto found = registerParticles.find(Engine::StringHash::Of(particleName));
    if (found == registerParticles.end()) {
        Engine::Debug::LogError("[Particles System]: Particle with type " + particleName + " is missing!");
        return nullptr;
    }
    return PlayParticle(found->second, delay);
}

std::shared_ptr<ParticleCase> ParticlesController::PlayParticle(std::int32_t particleHash, float delay) {
    const auto found = registerParticles.find(particleHash);
    if (found == registerParticles.end()) {
        Engine::Debug::LogError(
            Engine::Format("[Particles System]: Particle with hash {0} is missing!", particleHash));
        return nullptr;
    }
    return PlayParticle(found->second, delay);
}

// Takes an object from the particle's pool and plays it. Without a pool, a pooled object or a
// particle system on it the result is null, so callers that chain setters must check it first.
std::shared_ptr<ParticleCase> ParticlesController::PlayParticle(Particle* particle, float delay) {
    if (!particle) {
        Engine::Debug::LogError(
            "PlayParticle error: 'particle' cannot be null. Please provide a valid Particle instance.");
        return nullptr;
    }
    Pool* pool = particle->ParticlePool();
    Engine::GameObject* effect = pool ? pool->GetPooledObject() : nullptr;
    Engine::ParticleSystem* system = effect ? effect->GetComponent<Engine::ParticleSystem>() : nullptr;
    if (!system) {
        if (effect) {
            effect->SetActive(false);  // a template without a system: nothing to play, nothing kept
        }
        return nullptr;
    }
    // True makes the case detach the effect from its target when it ends, ready for the next use
    // from the pool.
    return Activate(system, delay, true);
}

std::shared_ptr<ParticleCase> ParticlesController::PlayParticle(Engine::ParticleSystem* particleSystem,
                                                                float delay) {
    if (!particleSystem) {
        Engine::Debug::LogError(
            "PlayParticle error: 'particleSystem' cannot be null. Please provide a valid ParticleSystem "
            "instance.");
        return nullptr;
    }
    return Activate(particleSystem, delay, false);
}

// Switches the object on, wraps its system in a case and starts it now or after the delay. The
// special behaviour hears of the activation in this call in both cases, not when the delayed start
// comes.
std::shared_ptr<ParticleCase> ParticlesController::Activate(Engine::ParticleSystem* particleSystem,
                                                            float delay, bool resetParent) {
    particleSystem->gameObject()->SetActive(true);
    auto particleCase = std::make_shared<ParticleCase>(particleSystem, resetParent);
    if (delay > 0.0f) {
        // Keeps the active object empty until the delayed call plays it.
        particleSystem->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    } else {
        particleSystem->Play(true);
    }
    if (ParticleBehaviour* special = particleCase->SpecialBehavior()) {
        special->OnParticleActivated();
    }
    if (delay <= 0.0f) {
        activeParticles.push_back(particleCase);
        return particleCase;
    }
    ParticleCase* pending = particleCase.get();
    // The lambda's shared pointer keeps the case alive during the delay, while DelayedStart holds
    // a raw pointer that serves just to find the entry again. The case joins activeParticles when
    // the delay is over, not before: a reclaim walk would find the stopped system no longer alive
    // and return it to the pool unplayed.
    TweenCaseHandle delayedCall = Tween::DelayedCall(delay, [particleCase] {
        if (Engine::ParticleSystem* system = particleCase->GetParticleSystem()) {
            system->Play(true);
        }
        activeParticles.push_back(particleCase);
        std::erase_if(delayedParticles,
                      [&](const DelayedStart& start) { return start.particleCase == particleCase.get(); });
    });
    delayedParticles.push_back({delayedCall, pending});
    return particleCase;
}

bool ParticlesController::HasParticle(const std::string& particleName) {
    return HasParticle(Engine::StringHash::Of(particleName));
}

bool ParticlesController::HasParticle(std::int32_t particleHash) {
    return registerParticles.contains(particleHash);
}

Engine::Routine ParticlesController::ReclaimRoutine() {
    while (true) {
        // Spacing the walks out saves work; in return, an ended or timed-out effect can wait up to
        // seven frames for its return and its Disabled callback.
        for (int frame = 0; frame < RECLAIM_FRAMES; ++frame) {
            co_await Engine::NextFrame{};
        }
        ReclaimParticles();
    }
}

void ParticlesController::ReclaimParticles() {
    // Walking from the back means that an erase shifts just the entries already visited.
    for (std::size_t i = activeParticles.size(); i-- > 0;) {
        // A copy, so the case outlives its removal from the list while its callbacks run.
        const std::shared_ptr<ParticleCase> particleCase = activeParticles[i];
        Engine::ParticleSystem* system = particleCase ? particleCase->GetParticleSystem() : nullptr;
        if (!system) {
            // The system was destroyed elsewhere, so the case is dropped without telling its
            // Disabled subscribers.
            activeParticles.erase(activeParticles.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (particleCase->IsForceDisabledRequired()) {
            // Checked ahead of IsAlive, since a force-stopped effect may also be dead by now and
            // OnDisable would tell its subscribers a second time. The entry is removed before the
            // callbacks, which may change the list themselves.
            activeParticles.erase(activeParticles.begin() + static_cast<std::ptrdiff_t>(i));
            particleCase->Reclaim();
        } else if (!system->IsAlive(true)) {
            activeParticles.erase(activeParticles.begin() + static_cast<std::ptrdiff_t>(i));
            particleCase->OnDisable();
        }
        // If the walk stands at index 8 and a callback leaves three entries, i drops to 3 and the
        // next one visited is index 2.
        i = std::min(i, activeParticles.size());  // a callback may have played or ended other effects
    }
}

void ParticlesController::OnDestroy() {
    // Pending starts are killed first, as each would still add its case to the static list after
    // the teardown.
    for (const DelayedStart& start : delayedParticles) {
        start.delayedCall.KillActive();
    }
    delayedParticles.clear();
    activeParticles.clear();
    // The particles are destroyed while createdParticles still owns some of them; clearing that
    // list earlier would leave dangling pointers in the registry.
    for (const auto& [hash, particle] : registerParticles) {
        particle->Destroy();
    }
    registerParticles.clear();
    createdParticles.clear();
}

}  // namespace Lumaris

/*
 * Ties an effect's name to its template and owns the pool made from it. Init checks both, creates
 * the pool and notes whether the template has a special behaviour; Destroy undoes this so that
 * Init can run again. Playing is passed on to the controller.
 */
#include "presentation/particles/Particle.h"

#include "core/pool/PoolManager.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Debug.h"
#include "presentation/particles/ParticleBehaviour.h"
#include "presentation/particles/ParticleCase.h"
#include "presentation/particles/ParticlesController.h"

namespace Lumaris {

namespace {

// Whether the template's root carries a component of a type derived from T.
template <typename T>
bool RootCarries(const Engine::ObjectTemplate& prefab) {
    for (const Engine::TemplateComponent& component : prefab.root().components) {
        // The template holds type records, not live objects, so a temporary component is created
        // just to test its class and is dropped at once.
        if (component.type && dynamic_cast<T*>(component.type->create().get())) {
            return true;
        }
    }
    return false;
}

}  // namespace

Particle::Particle(std::string name, const Engine::ObjectTemplate* prefab)
    : particleName(std::move(name)), givenPrefab(prefab) {
    // Only logs here; Init repeats the check and refuses to go on.
    LogsMissingParts();
}

const Engine::ObjectTemplate* Particle::ParticlePrefab() const {
    // A template given in code wins over the one linked in data.
    return givenPrefab ? givenPrefab : particlePrefab.Get();
}

bool Particle::LogsMissingParts() const {
    if (particleName.empty()) {
        Engine::Debug::LogError("[Particles]: Particle name can't be empty!");
        return true;
    }
    if (!ParticlePrefab()) {
        Engine::Debug::LogError("[Particles]: Prefab isn't linked for " + particleName + " particle");
        return true;
    }
    return false;
}

void Particle::Init() {
    // A second call keeps the existing pool.
    if (isInitialized || LogsMissingParts()) {
        return;
    }
    isInitialized = true;
    const Engine::ObjectTemplate* prefab = ParticlePrefab();
    particlePool = std::make_shared<Pool>(prefab, "Particle_" + particleName);
    specialBehaviour = RootCarries<ParticleBehaviour>(*prefab);
    // Logged only: the pool stays and the effect still counts as initialized.
    if (!prefab->HasComponent<Engine::ParticleSystem>()) {
        Engine::Debug::LogError("[Particles]: Particle (" + particleName +
                                ") prefab doesn't contain a ParticleSystem component!");
    }
}

void Particle::Destroy() {
    if (particlePool) {
        // The manager needs the pool pointer, so the owning reference is released afterwards.
        PoolManager::DestroyPool(particlePool.get());
        particlePool.reset();
    }
    isInitialized = false;
}

std::shared_ptr<ParticleCase> Particle::Play(float delay) {
    return ParticlesController::PlayParticle(this, delay);
}

}  // namespace Lumaris

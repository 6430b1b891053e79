#pragma once

#include <memory>
#include <string>

#include "core/pool/Pool.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/RecordRef.h"
#include "engine/reflect/Reflect.h"

namespace Lumaris {

class ParticleCase;

// A named effect and the pool of its template ("Particle_" + name).
class Particle {
public:
    Particle() = default;
    // Logs (and stays unusable) when the name is empty or the template missing.
    Particle(std::string name, const Engine::ObjectTemplate* prefab);

    const std::string& ParticleName() const { return particleName; }
    const Engine::ObjectTemplate* ParticlePrefab() const;
    bool SpecialBehaviour() const { return specialBehaviour; }
    Pool* ParticlePool() const { return particlePool.get(); }
    bool IsInitialized() const { return isInitialized; }

    void Init();
    void Destroy();
    std::shared_ptr<ParticleCase> Play(float delay = 0.0f);

private:
    IRONPACT_REFLECT_FRIEND(Particle, particleName, particlePrefab)
    bool LogsMissingParts() const;

    std::string particleName;
    Engine::RecordRef<Engine::ObjectTemplate> particlePrefab;
    const Engine::ObjectTemplate* givenPrefab = nullptr;
    bool specialBehaviour = false;
    std::shared_ptr<Pool> particlePool;
    bool isInitialized = false;
};

}  // namespace Lumaris

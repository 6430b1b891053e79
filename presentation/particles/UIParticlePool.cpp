/*
 * Hands out the first inactive particle it finds, so an object's active flag is the sole record of
 * whether it is free. A user gives a particle back by deactivating it. When all are busy the pool
 * grows by one.
 */
#include "presentation/particles/UIParticlePool.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Lumaris::UI::Particle {

// The settings are held by reference and read again on growth, so they must outlive the pool.
UIParticlePool::UIParticlePool(const UIParticleSettings& particleSettings, Engine::Transform* parentTransform,
                               int capacity)
    : settings(particleSettings), parent(parentTransform) {
    for (int i = 0; i < capacity; ++i) {
        Add(false);
    }
}

UIParticle* UIParticlePool::Add(bool active) {
    Engine::GameObject* object = nullptr;
    if (const Engine::ObjectTemplate* prefab = settings.uiParticlePrefab.Get()) {
        object = Engine::Instantiate(*prefab, parent.Get());
    } else {
        Engine::RectTransform* rect = Engine::RectTransform::Create("UI Particle", parent.Get());
        // The image goes on before the UIParticle, whose Awake looks it up.
        rect->gameObject()->AddComponent<Engine::Image>();
        object = rect->gameObject();
    }
    UIParticle* particle = object->GetComponent<UIParticle>();
    if (!particle) {
        particle = object->AddComponent<UIParticle>();
    }
    object->SetActive(active);
    particles.emplace_back(particle);
    return particle;
}

UIParticle* UIParticlePool::Get() {
    // Must run before the loop, which dereferences the entries unchecked.
    std::erase_if(particles, [](const Engine::Ref<UIParticle>& particle) { return !particle; });
    for (const Engine::Ref<UIParticle>& particle : particles) {
        if (!particle->gameObject()->activeSelf()) {
            particle->gameObject()->SetActive(true);
            return particle.Get();
        }
    }
    return Add(true);
}

}  // namespace Lumaris::UI::Particle

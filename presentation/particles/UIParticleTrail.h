/*
 * Ties a target rect, a settings source and a shared pool into an emitter steered by its owner
 * through public flags. Settings have to be in place before Awake, which fixes the spawn gap from
 * them. The pool and target may come later.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/assets/RecordRef.h"
#include "engine/math/Types.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "presentation/particles/UIParticle.h"
#include "presentation/particles/UIParticlePool.h"
#include "presentation/particles/UIParticleSettings.h"

namespace Lumaris::UI::Particle {

// Particles dropped at a steady rate where a moving rect is (the flying experience stars), taken from a
// pool shared by several trails.
class UIParticleTrail : public Engine::Behaviour {
public:
    Engine::RecordRef<UIParticleSettings> settings;
    Engine::Ref<Engine::RectTransform> targetRect;

    bool IsPlaying = false;
    // Switches the object off once no particle is left; it does not stop spawning, so IsPlaying
    // has to be cleared too.
    bool DisableWhenReady = false;
    // Multiplied by the drawn speed, so a length other than 1 scales it; z is dropped.
    Engine::Vector3 NormalizedVelocity{0.0f, 1.0f, 0.0f};

    // Not owned: the pointer must stay valid while in use. Null falls back to the record.
    void SetSettings(const UIParticleSettings* particleSettings) { ownSettings = particleSettings; }
    const UIParticleSettings* Settings() const { return ownSettings ? ownSettings : settings.Get(); }
    void SetPool(std::shared_ptr<UIParticlePool> pool) { particlePool = std::move(pool); }
    void Init();

    Engine::Vector2 AnchoredPos() const;
    void SetAnchoredPos(const Engine::Vector2& position);

    void Awake() override;
    void LateUpdate() override;
    const std::vector<Engine::Ref<UIParticle>>& Particles() const { return particles; }

private:
    const UIParticleSettings* ownSettings = nullptr;
    // Shared ownership keeps the pool alive until the last trail using it lets go.
    std::shared_ptr<UIParticlePool> particlePool;
    std::vector<Engine::Ref<UIParticle>> particles;
    float spawnRate = 0.0f;
    double lastSpawnTime = 0.0;
};

IRONPACT_REFLECT(UIParticleTrail, settings, targetRect)

}  // namespace Lumaris::UI::Particle

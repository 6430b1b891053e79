#pragma once

#include <memory>
#include <vector>

#include "engine/assets/RecordRef.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "presentation/particles/UIParticle.h"
#include "presentation/particles/UIParticlePool.h"
#include "presentation/particles/UIParticleSettings.h"

namespace Lumaris::UI::Particle {

// A screen-space emitter: particles spawned at a steady rate and in bursts under its rect, moved and
// reclaimed after every frame's updates. Its pool is sized from the lifetime and emission figures.
class UIParticleSystem : public Engine::Behaviour {
public:
    struct BurstData {
        bool isActive = false;
        UIParticleSettings::BurstSettings burstSettings;
        int counter = 0;
        double timeToSpawn = 0.0;
    };

    Engine::RecordRef<UIParticleSettings> settings;

    // Settings given in code (before the object becomes active) instead of the record.
    void SetSettings(const UIParticleSettings* particleSettings) { ownSettings = particleSettings; }
    const UIParticleSettings* Settings() const { return ownSettings ? ownSettings : settings.Get(); }

    bool IsPlaying = false;
    bool DisableWhenReady = false;

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

    void Play() { IsPlaying = true; }
    void Stop() { IsPlaying = false; }
    const std::vector<Engine::Ref<UIParticle>>& Particles() const { return particles; }
    int PoolCapacity() const { return poolCapacity; }

private:
    void EmitOverTime(const UIParticleSettings& current, double now);
    void EmitBursts(double now);
    void Spawn(const UIParticleSettings& current, float timeSpend);

    const UIParticleSettings* ownSettings = nullptr;
    Engine::Ref<Engine::RectTransform> rectTransform;
    std::unique_ptr<UIParticlePool> particlesPool;
    std::vector<Engine::Ref<UIParticle>> particles;
    float spawnRate = 0.0f;
    double lastSpawnTime = 0.0;
    std::vector<BurstData> burstsData;
    int poolCapacity = 0;
    bool isInited = false;
};

IRONPACT_REFLECT(UIParticleSystem, settings)

}  // namespace Lumaris::UI::Particle

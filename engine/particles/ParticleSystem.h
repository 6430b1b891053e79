#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/particles/ParticleEmission.h"
#include "engine/particles/ParticleLifetimeModules.h"
#include "engine/particles/ParticleMainModule.h"
#include "engine/particles/ParticleShape.h"
#include "engine/render/DrawList.h"
#include "engine/render/RendererComponent.h"

namespace Engine {

class Texture2D;

enum class ParticleSystemStopBehavior {
    StopEmittingAndClear = 0,  // particles vanish at once
    StopEmitting = 1,          // live particles play out their lifetime
};

// A particle emitter simulated on the CPU in LateUpdate (scaled time) and drawn as camera-facing quads,
// all of one system in one batch. Play, Stop, Clear and IsAlive act on the systems of the descendants
// too unless told otherwise.
class ParticleSystem : public RendererComponent {
public:
    struct Particle {
        Vector3 position{0.0f};  // in the simulation space
        Vector3 velocity{0.0f};
        float rotation = 0.0f;  // degrees
        float rotationSpeed = 0.0f;
        float size = 1.0f;
        Color color;
        float age = 0.0f;
        float lifetime = 1.0f;
    };

    ParticleSystem() = default;

    ParticleMainModule main;
    ParticleEmission emission;
    ParticleShape shape;
    ParticleColorOverLifetime colorOverLifetime;
    ParticleSizeOverLifetime sizeOverLifetime;
    // The sprite of every quad, from the sprite atlas; empty draws plain quads.
    std::string spriteName;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior stopBehavior = ParticleSystemStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Playing or holding live particles (this system or, by default, any below it).
    bool IsAlive(bool withChildren = true) const;
    // Emits `count` particles now, whether or not the system plays.
    void Emit(int count);
    // Advances the simulation by `deltaTime` seconds, as a frame would.
    void Simulate(float deltaTime);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    bool isStopped() const { return !playing_ && particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current cycle (after the start delay).
    float time() const { return cycleTime_; }
    const std::vector<Particle>& particles() const { return particles_; }

    void OnEnable() override;
    void LateUpdate() override;
    Bounds bounds() const override;
    void Collect(DrawCollector& collector) override;

private:
    std::vector<ParticleSystem*> SystemsBelow(bool withChildren) const;
    void PlaySelf();
    void StopSelf(ParticleSystemStopBehavior stopBehavior);
    void Advance(float deltaTime);
    void EmitOverTime(float from, float to);
    void EmitBursts(float from, float to);
    void EndCycle();
    void Spawn(int count);
    void AgeParticles(float deltaTime);
    void ResolveSprite();

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    float delayLeft_ = 0.0f;
    float cycleTime_ = 0.0f;
    float emissionCarry_ = 0.0f;  // fraction of a particle owed by the rate
    Vector3 boundsMin_{0.0f};
    Vector3 boundsMax_{0.0f};
    float largestSize_ = 0.0f;
    const Texture2D* texture_ = nullptr;
    Rect uv_{0.0f, 0.0f, 1.0f, 1.0f};
    std::string resolvedSprite_;
    bool spriteResolved_ = false;
    std::vector<GeometryVertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

IRONPACT_REFLECT(ParticleSystem, main, emission, shape, colorOverLifetime, sizeOverLifetime, spriteName)

}  // namespace Engine

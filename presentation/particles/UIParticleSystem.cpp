/*
 * Emits particles by remembering when the last one was due and catching up in a loop on each
 * LateUpdate. Awake derives the spawn gap, the burst timers and the pool from the settings once,
 * so a later change of rate or bursts does not reach them. LateUpdate ticks the living particles
 * first, which frees the dead ones for the spawns that follow. The steady stream and the bursts
 * share one Spawn and one particle list.
 */
#include "presentation/particles/UIParticleSystem.h"

#include <limits>

#include "engine/math/Random.h"
#include "engine/platform/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/util/Format.h"
#include "presentation/particles/UIParticleTicker.h"

namespace Lumaris::UI::Particle {

namespace {

// The loops a burst needs room for while its first particles still live. An interval of 0 (every frame)
// counts as one loop, so the division cannot blow up.
int LoopsInLifetime(const UIParticleSettings::BurstSettings& burst, float maxLifetime) {
    if (burst.interval <= 0.0f) {
        return burst.loopsCount < 0 ? 1 : burst.loopsCount;
    }
    // A lifetime of 1 s and an interval of 0.25 s fit 4 loops: an endless burst or one of 10 loops
    // counts as 4, one of 2 loops stays 2.
    const float fit = maxLifetime / burst.interval;
    if (burst.loopsCount < 0 || static_cast<float>(burst.loopsCount) >= fit) {
        return static_cast<int>(fit);
    }
    return burst.loopsCount;
}

}  // namespace

void UIParticleSystem::Awake() {
    const UIParticleSettings* current = Settings();
    if (!current) {
        return;
    }
    rectTransform = GetComponent<Engine::RectTransform>();
    const double now = Engine::Time::time;
    // Seconds between spawns; elapsed time never reaches infinity, so no rate means no steady
    // spawns.
    spawnRate = current->emissionPerSecond > 0 ? 1.0f / static_cast<float>(current->emissionPerSecond)
                                               : std::numeric_limits<float>::infinity();
    // A fifth more than the number alive at once: 1 s at 10 per second gives 12.
    int capacity =
        static_cast<int>(current->MaxLifetime() * static_cast<float>(current->emissionPerSecond) * 1.2f);
    for (const UIParticleSettings::BurstSettings& burst : current->bursts) {
        capacity += burst.count * LoopsInLifetime(burst, current->MaxLifetime());
        // Burst timers start here with their own delay, and `startDelay` is not added. Zero loops
        // start out inactive.
        burstsData.push_back({burst.loopsCount != 0, burst, 0, now + static_cast<double>(burst.delay)});
    }
    poolCapacity = capacity > 0 ? capacity : 1;
    Engine::Debug::Log(Engine::Format("[UI Particle System]: {0} pool capacity: {1}", name(), poolCapacity));
    particlesPool = std::make_unique<UIParticlePool>(*current, transform(), poolCapacity);
    // A clock set in the future holds back the stream: with a delay of 0.5 s at 10 per second, the
    // first particle is due at 0.6 s.
    lastSpawnTime = now + static_cast<double>(current->startDelay);
    isInited = true;
}

void UIParticleSystem::OnEnable() {
    const UIParticleSettings* current = Settings();
    if (current && current->playOnAwake) {
        IsPlaying = true;
        // Cleared so that a re-enabled emitter, whose list may be empty, does not switch itself
        // off in its first LateUpdate.
        DisableWhenReady = false;
        lastSpawnTime = Engine::Time::time + static_cast<double>(current->startDelay);
    }
}

void UIParticleSystem::LateUpdate() {
    const UIParticleSettings* current = Settings();
    if (!isInited || !current) {
        return;
    }
    UIParticleTicker::TickAndReclaim(particles);
    if (particles.empty() && DisableWhenReady) {
        gameObject()->SetActive(false);
        return;
    }
    const double now = Engine::Time::time;
    if (!IsPlaying) {
        // While stopped the clock follows the present, so Play does not release a backlog for the
        // pause.
        lastSpawnTime = now;
        return;
    }
    EmitOverTime(*current, now);
    EmitBursts(now);
}

void UIParticleSystem::EmitOverTime(const UIParticleSettings& current, double now) {
    if (current.emissionPerSecond <= 0) {
        return;
    }
    double elapsed = now - lastSpawnTime;
    bool spawned = false;
    // With a gap of 0.1 and 0.25 s elapsed, this spawns two particles aged 0.15 and 0.05 s. The
    // 0.05 s left over is carried into the next frame through lastSpawnTime, so the rate holds at
    // any frame rate.
    while (static_cast<double>(spawnRate) <= elapsed) {
        elapsed -= static_cast<double>(spawnRate);
        Spawn(current, static_cast<float>(elapsed));
        spawned = true;
    }
    if (spawned) {
        lastSpawnTime = now - elapsed;
    }
}

void UIParticleSystem::EmitBursts(double now) {
    const UIParticleSettings& current = *Settings();
    for (BurstData& burst : burstsData) {
        // A finished burst does not hold back the ones after it.
        if (!burst.isActive || burst.timeToSpawn > now) {
            continue;
        }
        for (int i = 0; i < burst.burstSettings.count; ++i) {
            // The whole burst is aged by how late this frame is.
            Spawn(current, static_cast<float>(now - burst.timeToSpawn));
        }
        ++burst.counter;
        if (burst.counter < burst.burstSettings.loopsCount || burst.burstSettings.loopsCount < 0) {
            // Steps from the due time and not from `now`, so lateness does not add up. A burst
            // fires at most once per frame, and overdue loops follow in the next frames.
            burst.timeToSpawn += static_cast<double>(burst.burstSettings.interval);
        } else {
            burst.isActive = false;
        }
    }
}

// Positions are relative to the emitter, since the pool parents its particles to this transform.
// The base direction is straight up, which Init then turns by `angle`.
void UIParticleSystem::Spawn(const UIParticleSettings& current, float timeSpend) {
    UIParticle* particle = particlesPool->Get();
    Engine::Vector2 position(0.0f);
    switch (current.shape) {
        case UIParticleSettings::Shape::Point:
            break;
        case UIParticleSettings::Shape::Circle:
            position = Engine::Random::insideUnitCircle() * current.circleRadius;
            break;
        case UIParticleSettings::Shape::Rect:
            position = {Engine::Random::Range(-0.5f, 0.5f) * current.rectSize.x,
                        Engine::Random::Range(-0.5f, 0.5f) * current.rectSize.y};
            break;
    }
    particle->Init(current, timeSpend, position, {0.0f, 1.0f});
    particles.emplace_back(particle);
}

}  // namespace Lumaris::UI::Particle

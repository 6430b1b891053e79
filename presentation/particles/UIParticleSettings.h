/*
 * Holds the plain data that emitters, the pool and the particles read while they run. The defaults
 * give a steady 10 white particles per second, 20 units in size and living 1 s. The Duo ranges are
 * drawn from when a particle starts, and the curves are sampled by its age over its lifetime.
 */
#pragma once

#include <string>
#include <vector>

#include "core/utils/DuoColor.h"
#include "core/utils/DuoFloat.h"
#include "core/utils/DuoVector3.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/RecordRef.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Gradient.h"
#include "engine/math/Types.h"
#include "engine/reflect/EnumValues.h"
#include "engine/reflect/Reflect.h"

namespace Lumaris::UI::Particle {

// How a screen-space emitter spawns and moves its particles (a settings record).
struct UIParticleSettings {
    // Where UIParticleSystem places a birth: at its origin, inside a disc of `circleRadius`, or in
    // a centred rect with sides `rectSize`. UIParticleTrail ignores it.
    enum class Shape { Point = 0, Circle = 1, Rect = 2 };

    // With `delay` 1, `interval` 0.2 and `loopsCount` 3, bursts are due 1.0, 1.2 and 1.4 s after
    // the emitter's Awake. A `loopsCount` of 0 never fires.
    struct BurstSettings {
        int count = 10;
        int loopsCount = 1;  // negative: endless
        float interval = 0.2f;
        float delay = 0.0f;
    };

    // The template of one particle; none gives a plain image of `sprite`.
    Engine::RecordRef<Engine::ObjectTemplate> uiParticlePrefab;
    std::string sprite;  // the atlas name
    bool playOnAwake = true;
    float startDelay = 0.0f;
    DuoFloat startSize{20.0f, 20.0f};
    DuoColor startDuoColor{Engine::Color32(255, 255, 255, 255)};
    // Downward acceleration in units per second squared, not a multiple of real gravity.
    float gravityModifier = 0.0f;
    Shape shape = Shape::Point;
    float circleRadius = 10.0f;
    Engine::Vector2 rectSize{10.0f, 10.0f};
    // Clamped to 0..1 on use; 1 sends particles straight out from the origin.
    float spherizeDirection = 0.0f;
    DuoFloat lifetime{1.0f, 1.0f};
    // Zero or less stops the steady stream, but bursts still run.
    int emissionPerSecond = 10;
    std::vector<BurstSettings> bursts;
    DuoFloat angle{0.0f, 0.0f};
    bool speed3d = false;
    DuoFloat speed{100.0f, 100.0f};
    DuoVector3 speed3dValues;
    DuoFloat dumping;  // drawn per particle, not applied to motion
    Engine::AnimationCurve scaleCurve = Engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    bool rotationOverLifetime = false;
    DuoFloat angularSpeed;
    bool colorOverLifetime = false;
    Engine::Gradient colorOverLifetimeGradient;

    // Takes the larger end, so a range written in reverse still gives its longest life.
    float MaxLifetime() const { return std::max(lifetime.firstValue, lifetime.secondValue); }
};
IRONPACT_ENUM(UIParticleSettings::Shape, Point, Circle, Rect)

IRONPACT_REFLECT(UIParticleSettings::BurstSettings, count, loopsCount, interval, delay)
IRONPACT_REFLECT(UIParticleSettings, uiParticlePrefab, sprite, playOnAwake, startDelay, startSize,
                 startDuoColor, gravityModifier, shape, circleRadius, rectSize, spherizeDirection, lifetime,
                 emissionPerSecond, bursts, angle, speed3d, speed, speed3dValues, dumping, scaleCurve,
                 rotationOverLifetime, angularSpeed, colorOverLifetime, colorOverLifetimeGradient)

}  // namespace Lumaris::UI::Particle

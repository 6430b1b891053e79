#pragma once

#include "engine/math/Color.h"
#include "engine/math/Random.h"
#include "engine/reflect/Reflect.h"

namespace Engine {

// A value drawn uniformly between two bounds for each new particle (equal bounds give a constant).
struct ParticleRange {
    float min = 0.0f;
    float max = 0.0f;

    ParticleRange() = default;
    ParticleRange(float constant) : min(constant), max(constant) {}
    ParticleRange(float low, float high) : min(low), max(high) {}

    float Draw() const { return min == max ? min : Random::Range(min, max); }
};

// A colour drawn between two colours for each new particle.
struct ParticleColorRange {
    Color min = Color::white;
    Color max = Color::white;

    ParticleColorRange() = default;
    ParticleColorRange(const Color& constant) : min(constant), max(constant) {}
    ParticleColorRange(const Color& low, const Color& high) : min(low), max(high) {}

    Color Draw() const { return min == max ? min : Color::Lerp(min, max, Random::value()); }
};

IRONPACT_REFLECT(ParticleRange, min, max)
IRONPACT_REFLECT(ParticleColorRange, min, max)

}  // namespace Engine

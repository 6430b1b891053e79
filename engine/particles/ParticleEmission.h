#pragma once

#include <vector>

#include "engine/reflect/Reflect.h"

namespace Engine {

// `count` particles at `time` seconds into each cycle, repeated `cycles` times (0 = for as long as the
// system emits) every `interval` seconds.
struct ParticleBurst {
    float time = 0.0f;
    int count = 10;
    int cycles = 1;
    float interval = 0.1f;
};

struct ParticleEmission {
    bool enabled = true;
    float rateOverTime = 10.0f;  // particles per second
    std::vector<ParticleBurst> bursts;
};

IRONPACT_REFLECT(ParticleBurst, time, count, cycles, interval)
IRONPACT_REFLECT(ParticleEmission, enabled, rateOverTime, bursts)

}  // namespace Engine

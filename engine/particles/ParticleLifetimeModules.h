#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/math/Gradient.h"
#include "engine/reflect/Reflect.h"

namespace Engine {

// Multiplies each particle's start colour by the gradient at its normalised age.
struct ParticleColorOverLifetime {
    bool enabled = false;
    Gradient color;
};

// Multiplies each particle's start size by the curve at its normalised age.
struct ParticleSizeOverLifetime {
    bool enabled = false;
    AnimationCurve size = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
};

IRONPACT_REFLECT(ParticleColorOverLifetime, enabled, color)
IRONPACT_REFLECT(ParticleSizeOverLifetime, enabled, size)

}  // namespace Engine

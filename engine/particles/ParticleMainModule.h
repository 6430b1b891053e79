#pragma once

#include "engine/particles/ParticleRange.h"
#include "engine/reflect/EnumValues.h"
#include "engine/reflect/Reflect.h"

namespace Engine {

// Local: particles move with the emitter. World: once emitted they stay where they are in the world.
enum class ParticleSystemSimulationSpace { Local = 0, World = 1 };
IRONPACT_ENUM(ParticleSystemSimulationSpace, Local, World)

// The timing of the emitter and the start values of each new particle.
struct ParticleMainModule {
    float duration = 1.0f;  // seconds of one emission cycle
    bool looping = false;
    bool playOnAwake = true;  // plays whenever the object becomes active
    float startDelay = 0.0f;
    ParticleRange startLifetime{1.0f};
    ParticleRange startSpeed{5.0f};
    ParticleRange startSize{1.0f};
    ParticleRange startRotation{0.0f};  // degrees about the view axis
    ParticleRange rotationSpeed{0.0f};  // degrees per second
    ParticleColorRange startColor;
    float gravityModifier = 0.0f;  // times the world's gravity (9.81 m/s² down)
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    int maxParticles = 1000;
};

IRONPACT_REFLECT(ParticleMainModule, duration, looping, playOnAwake, startDelay, startLifetime, startSpeed,
                 startSize, startRotation, rotationSpeed, startColor, gravityModifier, simulationSpace,
                 maxParticles)

}  // namespace Engine

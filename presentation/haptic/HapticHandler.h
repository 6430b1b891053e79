#pragma once

#include <limits>

#include "core/utils/DuoFloat.h"
#include "engine/reflect/Reflect.h"

namespace Lumaris {

// The settings for one vibration of a component: plain, or with a minimum delay between plays and an
// intensity that rises over quick repeats.
class HapticHandler {
public:
    float duration = 0.1f;
    float intensity = 0.0f;
    bool advancedSettings = false;
    float minDelay = 0.0f;
    bool dynamicIntensity = false;
    DuoFloat intensityRange{0.2f, 1.0f};
    int intensitySteps = 10;
    float intensityResetTime = 1.0f;

    void Play();

private:
    float NextIntensity(float now);

    float lastPlayedTime = std::numeric_limits<float>::lowest();
    int currentIntensityStep = 0;
    float lastIntensityStepTime = 0.0f;
};

IRONPACT_REFLECT(HapticHandler, duration, intensity, advancedSettings, minDelay, dynamicIntensity,
                 intensityRange, intensitySteps, intensityResetTime)

}  // namespace Lumaris

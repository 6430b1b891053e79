/*
 * Limits how often a component vibrates and strengthens quick repeats.
 */
#include "presentation/haptic/HapticHandler.h"

#include "engine/scene/Time.h"
#include "presentation/haptic/Haptic.h"

namespace Lumaris {

void HapticHandler::Play() {
    if (!advancedSettings) {
        Haptic::Play(duration, intensity);
        return;
    }
    const auto now = static_cast<float>(Engine::Time::timeSinceLevelLoad);
    // The initial lastPlayedTime is the lowest float, so the first play passes.
    if (now < lastPlayedTime + minDelay) {
        return;
    }
    lastPlayedTime = now;
    Haptic::Play(duration, dynamicIntensity ? NextIntensity(now) : intensity);
}

float HapticHandler::NextIntensity(float now) {
    ++currentIntensityStep;
    // Each play renews the reset window. With the default range and steps, the first play gives
    // 0.2, a quick second one 0.28.
    if (now > lastIntensityStepTime) {
        currentIntensityStep = 0;
    }
    lastIntensityStepTime = now + intensityResetTime;
    return intensityRange.Lerp(static_cast<float>(currentIntensityStep) / static_cast<float>(intensitySteps));
}

}  // namespace Lumaris

/*
 * Sends each test action to Haptic with fixed values, except the long one, which uses the
 * handler's own settings.
 */
#include "presentation/haptic/HapticTestController.h"

#include "presentation/haptic/Haptic.h"

namespace Lumaris {

void HapticTestController::Play() {
    Haptic::Play(0.3f, 1.0f);
}

void HapticTestController::PlayLong() {
    longHapticHandler.Play();
}

void HapticTestController::PlayLight() {
    Haptic::Play(Haptic::HAPTIC_LIGHT);
}

void HapticTestController::PlayMedium() {
    Haptic::Play(Haptic::HAPTIC_MEDIUM);
}

void HapticTestController::PlayHard() {
    Haptic::Play(Haptic::HAPTIC_HARD);
}

void HapticTestController::PlayPattern() {
    // Plays by ID, so Haptic::Init must have registered the pattern.
    Haptic::Play(Haptic::PATTERN_LIGHT);
}

}  // namespace Lumaris

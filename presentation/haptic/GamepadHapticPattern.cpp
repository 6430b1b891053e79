/*
 * Turns events with start times into back-to-back motor steps, filling the pauses with silent
 * ones.
 */
#include "presentation/haptic/GamepadHapticPattern.h"

#include <algorithm>

#include "engine/math/Mathf.h"

namespace Lumaris {

std::int32_t GamepadHapticPattern::Amplitude(float intensity) {
    const float clamped = std::clamp(intensity, 0.0f, 1.0f);
    // Intensity 0 gives 1, 0.5 gives 128 and 1 gives 255, so 0 stays free to mark a gap.
    return Engine::Mathf::TruncateToInt(clamped * 254.0f + 1.0f);
}

std::int64_t GamepadHapticPattern::Milliseconds(float seconds) {
    const float milliseconds = seconds * 1000.0f;  // the product in single precision
    return Engine::Mathf::TruncateToLong(static_cast<double>(milliseconds));
}

GamepadHapticPattern GamepadHapticPattern::Convert(const HapticPattern& pattern) {
    GamepadHapticPattern converted;
    float cursor = 0.0f;
    for (const HapticEvent& event : pattern.Pattern) {
        // One event at 0.5 s lasting 0.25 s gives 500 ms at amplitude 0, then 250 ms. An event
        // that starts before the cursor gets no gap and simply follows the previous step.
        if (cursor < event.StartTime) {
            const float gap = event.StartTime - cursor;
            converted.Pattern.push_back(Milliseconds(gap));
            converted.Amplitudes.push_back(0);
        }
        converted.Pattern.push_back(Milliseconds(event.Duration));
        converted.Amplitudes.push_back(Amplitude(event.Intensity));
        cursor = event.StartTime + event.Duration;
    }
    return converted;
}

}  // namespace Lumaris

#pragma once

#include <cstdint>
#include <vector>

#include "presentation/haptic/HapticPattern.h"

namespace Lumaris {

// A pattern as timed motor steps: milliseconds and amplitudes 0..255 (0 is a silent gap), of equal length.
struct GamepadHapticPattern {
    std::vector<std::int64_t> Pattern;
    std::vector<std::int32_t> Amplitudes;

    // Walks the events in order from a cursor at 0 s: a gap up to an event's start becomes a silent
    // step, then the event's own step; the cursor moves to the event's end. Single precision throughout.
    static GamepadHapticPattern Convert(const HapticPattern& pattern);
    // 1..255: the whole part of (intensity clamped to 0..1) × 254 + 1.
    static std::int32_t Amplitude(float intensity);
    // Truncated toward zero.
    static std::int64_t Milliseconds(float seconds);
};

}  // namespace Lumaris

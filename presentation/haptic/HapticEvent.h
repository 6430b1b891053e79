#pragma once

#include "engine/reflect/Reflect.h"

namespace Lumaris {

// One step of a pattern; times in seconds from the pattern's start. Sharpness is kept for devices that
// have it; a game controller's motors do not.
struct HapticEvent {
    float Intensity = 0.0f;
    float Sharpness = 0.0f;
    float StartTime = 0.0f;
    float Duration = 0.0f;
};

IRONPACT_REFLECT(HapticEvent, Intensity, Sharpness, StartTime, Duration)

}  // namespace Lumaris

#pragma once

namespace Lumaris {

// One vibration: seconds and a strength 0..1.
struct HapticData {
    float Duration = 0.0f;
    float Intensity = 0.0f;

    HapticData(float duration, float intensity = 0.0f) : Duration(duration), Intensity(intensity) {}
};

}  // namespace Lumaris

#pragma once

#include "engine/math/Color32.h"
#include "engine/reflect/Reflect.h"

namespace Lumaris {

// A pair of 8-bit colours to pick between.
class DuoColor {
public:
    Engine::Color32 firstValue;
    Engine::Color32 secondValue;

    DuoColor() = default;
    DuoColor(const Engine::Color32& first, const Engine::Color32& second)
        : firstValue(first), secondValue(second) {}
    explicit DuoColor(const Engine::Color32& value) : firstValue(value), secondValue(value) {}

    // t clamped to [0, 1]; each channel interpolated and truncated toward zero.
    Engine::Color32 Lerp(float t) const;
    // One draw for all four channels, so the result lies on the line between the two colours.
    Engine::Color32 RandomBetween() const;

    friend bool operator==(const DuoColor&, const DuoColor&) = default;
};

IRONPACT_REFLECT(DuoColor, firstValue, secondValue)

}  // namespace Lumaris

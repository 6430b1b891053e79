#pragma once

#include <cstdint>

#include "engine/math/Color.h"

namespace Engine {

// A colour with 8-bit channels.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
        : r(red), g(green), b(blue), a(alpha) {}
    // Each channel clamped to [0, 1], scaled to 255 and rounded (halves to even).
    explicit Color32(const Color& color);

    // Each channel divided by 255.
    Color ToColor() const;

    friend bool operator==(const Color32&, const Color32&) = default;
};

}  // namespace Engine

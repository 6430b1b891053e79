/*
 * Converts colours between float and byte channels; 0.5 becomes 127.5, rounds to 128 and reads
 * back as about 0.502.
 */
#include "engine/math/Color32.h"

#include "engine/math/Mathf.h"

namespace Engine {
namespace {

// Clamping before the cast keeps the byte from wrapping.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f));
}

}  // namespace

Color32::Color32(const Color& color)
    : r(ToByte(color.r)), g(ToByte(color.g)), b(ToByte(color.b)), a(ToByte(color.a)) {}

Color Color32::ToColor() const {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            static_cast<float>(a) / 255.0f};
}

}  // namespace Engine

/*
 * Blends two 8-bit colours channel by channel, alpha included, at a given or a random position.
 */
#include "core/utils/DuoColor.h"

#include <cstdint>

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"

namespace Lumaris {
namespace {

// Needs t within [0, 1] to stay in byte range. The difference is a signed int, so channels can
// fall: 200 to 100 at 0.25 gives 175.
std::uint8_t Channel(std::uint8_t first, std::uint8_t second, float t) {
    const float value = static_cast<float>(first) + t * static_cast<float>(second - first);
    return static_cast<std::uint8_t>(Engine::Mathf::TruncateToInt(value));
}

}  // namespace

Engine::Color32 DuoColor::Lerp(float t) const {
    const float clamped = Engine::Mathf::Clamp01(t);
    return {Channel(firstValue.r, secondValue.r, clamped), Channel(firstValue.g, secondValue.g, clamped),
            Channel(firstValue.b, secondValue.b, clamped), Channel(firstValue.a, secondValue.a, clamped)};
}

Engine::Color32 DuoColor::RandomBetween() const {
    return Lerp(Engine::Random::value());
}

}  // namespace Lumaris

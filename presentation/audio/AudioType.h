#pragma once

#include <array>
#include <cstdint>
#include "engine/reflect/EnumValues.h"

namespace Lumaris {

// Volumes are kept per type.
enum class AudioType : std::int32_t { Music = 0, Sound = 1 };
IRONPACT_ENUM(AudioType, Music, Sound)

// Every type in declared order.
inline constexpr std::array<AudioType, 2> ALL_AUDIO_TYPES = {AudioType::Music, AudioType::Sound};

}  // namespace Lumaris

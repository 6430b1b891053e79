#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/audio/PcmData.h"

namespace Engine {

// Decodes Ogg Vorbis sounds (mono or stereo) completely into memory.
class OggDecoder {
public:
    static bool LooksLikeOgg(std::span<const std::uint8_t> bytes);
    static std::optional<PcmData> Decode(std::span<const std::uint8_t> bytes, std::string& error);
};

}  // namespace Engine

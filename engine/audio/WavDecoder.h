#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/audio/PcmData.h"

namespace Engine {

// Reads RIFF/WAVE files: integer PCM of 8, 16, 24 or 32 bits and float PCM of 32 or 64 bits, mono or
// stereo. Every size in the file is checked against the data actually present.
class WavDecoder {
public:
    static bool LooksLikeWav(std::span<const std::uint8_t> bytes);
    // The decoded sound, or nothing with `error` saying what is wrong.
    static std::optional<PcmData> Decode(std::span<const std::uint8_t> bytes, std::string& error);
};

}  // namespace Engine

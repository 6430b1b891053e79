#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/PcmData.h"

namespace Engine {

// Writes 16-bit PCM RIFF/WAVE files.
class WavWriter {
public:
    static std::vector<std::uint8_t> Encode(const PcmData& pcm);
    // Writes the file atomically; false (with an error logged) when it cannot be written.
    static bool Write(const std::string& path, const PcmData& pcm);
};

}  // namespace Engine

#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/PcmData.h"

namespace SoundSynth {

// Encodes sound as Ogg Vorbis (variable bit rate) for the long music loops.
class OggWriter {
public:
    // `quality` from -0.1 (smallest) to 1 (best). Throws std::runtime_error when the encoder refuses.
    static std::vector<std::uint8_t> Encode(const Engine::PcmData& pcm, float quality, int serial);
};

}  // namespace SoundSynth

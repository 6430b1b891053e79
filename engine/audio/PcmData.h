#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

// Decoded sound: signed 16-bit samples, channels interleaved.
struct PcmData {
    int channels = 1;
    int frequency = 44100;
    std::vector<std::int16_t> samples;

    int frames() const { return channels > 0 ? static_cast<int>(samples.size()) / channels : 0; }
};

}  // namespace Engine

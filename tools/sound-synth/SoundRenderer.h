#pragma once

#include <cstdint>

#include "engine/audio/PcmData.h"
#include "tools/sound-synth/SoundDescription.h"

namespace SoundSynth {

// Renders a description to mono 16-bit samples. Throws std::runtime_error on descriptions that cannot
// be played.
class SoundRenderer {
public:
    static Engine::PcmData Render(const SoundDescription& description, std::uint32_t seed);
};

}  // namespace SoundSynth

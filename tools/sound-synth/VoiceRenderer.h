#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tools/sound-synth/SoundDescription.h"

namespace SoundSynth {

// One note of a voice, added into a mix buffer.
struct NoteOn {
    float frequency = 440.0f;  // the sweep's end is scaled by the same ratio
    float gate = 0.1f;         // seconds before the release
    std::size_t startFrame = 0;
    std::uint32_t seed = 1;  // noise is seeded so that every build makes the same file
};

class VoiceRenderer {
public:
    // Adds the note into `mix`; with `wrap` the sound that passes the end continues at the start.
    static void Render(const Voice& voice, const NoteOn& note, int sampleRate, bool wrap,
                       std::vector<float>& mix);
    // Seconds the note sounds: its gate plus the release.
    static float Duration(const Voice& voice, float gate);
};

}  // namespace SoundSynth

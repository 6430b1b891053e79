#pragma once

#include <cstddef>
#include <vector>

#include "tools/sound-synth/SoundDescription.h"

namespace SoundSynth {

// A note of a track's pattern.
struct PatternNote {
    std::size_t track = 0;
    int step = 0;
    int heldSteps = 1;
    float frequency = 0.0f;
    bool percussive = false;  // "x": the instrument's own frequency and length
};

// Reads the tracks' patterns into notes. Throws std::runtime_error naming the track and token.
class MusicSequencer {
public:
    static std::vector<PatternNote> Notes(const Music& music);
    // Steps of the loop: the longest pattern's.
    static int LoopSteps(const Music& music);
};

}  // namespace SoundSynth

#pragma once

#include <optional>
#include <string_view>

namespace SoundSynth {

// Frequencies of note names in equal temperament with A4 = 440 Hz: "C4", "F#3", "Bb2".
class NoteName {
public:
    static std::optional<float> Frequency(std::string_view name);
};

}  // namespace SoundSynth

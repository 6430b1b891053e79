/*
 * Parses a note name into a semitone number and converts that to a frequency, giving an empty
 * result for text it cannot read in full.
 */
#include "tools/sound-synth/NoteName.h"

#include <cctype>
#include <cmath>

namespace SoundSynth {
namespace {

// Semitones above C within the octave; lower-case letters count too.
std::optional<int> Semitone(char letter) {
    switch (std::toupper(static_cast<unsigned char>(letter))) {
        case 'C':
            return 0;
        case 'D':
            return 2;
        case 'E':
            return 4;
        case 'F':
            return 5;
        case 'G':
            return 7;
        case 'A':
            return 9;
        case 'B':
            return 11;
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<float> NoteName::Frequency(std::string_view name) {
    if (name.size() < 2) {
        return std::nullopt;
    }
    std::optional<int> semitone = Semitone(name[0]);
    if (!semitone) {
        return std::nullopt;
    }
    std::size_t at = 1;
    if (name[at] == '#') {
        ++*semitone;
        ++at;
    } else if (name[at] == 'b') {
        --*semitone;
        ++at;
    }
    // Exactly one digit must remain. The length is tested first, so "C#" is refused without
    // reading past its end, and so is "C10".
    if (at + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[at]))) {
        return std::nullopt;
    }
    const int octave = name[at] - '0';
    // A4 is number 69 and C4 is 60. An accidental may cross the octave: "Cb4" gives 59, the same
    // as "B3". "C4" lies 9 semitones below A4, about 261.6 Hz.
    const int midi = (octave + 1) * 12 + *semitone;
    return static_cast<float>(440.0 * std::pow(2.0, (midi - 69) / 12.0));
}

}  // namespace SoundSynth

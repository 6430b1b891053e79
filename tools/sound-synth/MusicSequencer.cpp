/*
 * Turns the text patterns of a piece into a flat list of notes with step positions and lengths.
 * Both public methods split patterns with the same tokenizer, so the loop length and the note
 * steps agree on what counts as a step. Notes come out track by track, and by step within a track,
 * not in overall time order.
 */
#include "tools/sound-synth/MusicSequencer.h"

#include <sstream>
#include <stdexcept>
#include <string>

#include "tools/sound-synth/NoteName.h"

namespace SoundSynth {
namespace {

// A bar mark is dropped only when it stands alone between spaces; it takes up no step.
std::vector<std::string> Tokens(const std::string& pattern) {
    std::vector<std::string> tokens;
    std::istringstream stream(pattern);
    std::string token;
    while (stream >> token) {
        if (token != "|") {
            tokens.push_back(token);
        }
    }
    return tokens;
}

std::vector<float> Chord(const std::string& token, std::size_t track) {
    std::vector<float> frequencies;
    std::size_t begin = 0;
    // The bound includes the end of the token so that a trailing "+" leaves an empty name, which
    // is refused. "C3+E3+G3" reads from 0, 3 and 6, then stops at 9.
    while (begin <= token.size()) {
        const std::size_t end = std::min(token.find('+', begin), token.size());
        const auto frequency = NoteName::Frequency(std::string_view(token).substr(begin, end - begin));
        if (!frequency) {
            throw std::runtime_error("track " + std::to_string(track) + ": \"" + token +
                                     "\" is not a note, chord, \"-\", \".\" or \"x\"");
        }
        frequencies.push_back(*frequency);
        begin = end + 1;
    }
    return frequencies;
}

}  // namespace

// Gives 0 when there are no tracks or the patterns hold no steps; the music renderer refuses that.
int MusicSequencer::LoopSteps(const Music& music) {
    std::size_t steps = 0;
    for (const Track& track : music.tracks) {
        steps = std::max(steps, Tokens(track.pattern).size());
    }
    return static_cast<int>(steps);
}

std::vector<PatternNote> MusicSequencer::Notes(const Music& music) {
    std::vector<PatternNote> notes;
    for (std::size_t track = 0; track < music.tracks.size(); ++track) {
        const std::vector<std::string> tokens = Tokens(music.tracks[track].pattern);
        // Starting at the current end keeps a leading "-" from lengthening notes of the previous
        // track.
        std::size_t sounding = notes.size();  // first note that a "-" lengthens
        for (std::size_t step = 0; step < tokens.size(); ++step) {
            const std::string& token = tokens[step];
            if (token == "-") {
                for (std::size_t i = sounding; i < notes.size(); ++i) {
                    ++notes[i].heldSteps;
                }
                continue;
            }
            // Moved before the rest is handled, so a "-" after "." finds nothing to lengthen. In
            // "C3+E3 - . -" both notes end up held for 2 steps.
            sounding = notes.size();
            if (token == ".") {
                continue;
            }
            PatternNote note{track, static_cast<int>(step), 1, music.tracks[track].instrument.frequency,
                             false};
            if (token == "x") {
                note.percussive = true;
                notes.push_back(note);
                continue;
            }
            for (float frequency : Chord(token, track)) {
                note.frequency = frequency;
                notes.push_back(note);
            }
        }
    }
    return notes;
}

}  // namespace SoundSynth

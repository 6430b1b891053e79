#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace SoundSynth {

// Level over one note: a linear rise over `attack`, a fall to `sustain` over `decay`, held until the
// note's gate ends, then a linear fall to silence over `release` (seconds; sustain is a level 0..1).
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.05f;
};

// One synthesised layer. `wave` is sine, square, triangle, saw or noise. The pitch glides from
// `frequency` to `sweepTo` (Hz; 0 keeps it) over the gate; vibrato depth is in semitones.
struct Voice {
    std::string wave = "sine";
    float frequency = 440.0f;
    float sweepTo = 0.0f;
    float start = 0.0f;   // seconds into the sound
    float length = 0.1f;  // gate: seconds before the release begins
    float gain = 1.0f;
    float duty = 0.5f;  // share of a square wave's period spent high
    float vibratoRate = 0.0f;
    float vibratoDepth = 0.0f;
    float lowpass = 0.0f;   // Hz; 0 for none
    float highpass = 0.0f;  // Hz; 0 for none
    Envelope envelope;
};

// A looped part of a piece: one token per step, separated by spaces ("|" marks bars and is skipped).
// A note name (C4, F#3, Bb2) or chord (C3+E3+G3) starts notes, "-" holds them one step longer, "." is
// a rest and "x" plays the instrument at its own frequency for its own length (drums).
struct Track {
    Voice instrument;
    std::string pattern;
};

// A piece of music: tracks played together at `bpm`, `stepsPerBeat` steps to a beat, as a seamless
// loop as long as the longest pattern (sound that rings past the end comes in again at the start).
struct Music {
    float bpm = 120.0f;
    int stepsPerBeat = 4;
    std::vector<Track> tracks;
};

// One sound file: its voices, or a piece of music. The peak is scaled to `peak` (0 keeps levels).
struct SoundDescription {
    int sampleRate = 22050;
    std::string format = "wav";  // wav or ogg
    float peak = 0.9f;
    std::vector<Voice> voices;
    std::optional<Music> music;
};

IRONPACT_REFLECT(Envelope, attack, decay, sustain, release)
IRONPACT_REFLECT(Voice, wave, frequency, sweepTo, start, length, gain, duty, vibratoRate, vibratoDepth,
                 lowpass, highpass, envelope)
IRONPACT_REFLECT(Track, instrument, pattern)
IRONPACT_REFLECT(Music, bpm, stepsPerBeat, tracks)
IRONPACT_REFLECT(SoundDescription, sampleRate, format, peak, voices, music)

}  // namespace SoundSynth

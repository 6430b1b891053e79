/*
 * Synthesises one note sample by sample and adds it to a shared mix. Each sample passes from the
 * oscillator through the optional low-pass and high-pass filters, then is scaled by gain and
 * envelope. Phase, filter and noise states live only for one call, so notes do not affect each
 * other except by summing in the mix.
 */
#include "tools/sound-synth/VoiceRenderer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace SoundSynth {
namespace {

constexpr double kTwoPi = 6.283185307179586;

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// Names must match exactly, in lower case; anything else throws.
Wave ParseWave(const std::string& name) {
    if (name == "sine") {
        return Wave::Sine;
    }
    if (name == "square") {
        return Wave::Square;
    }
    if (name == "triangle") {
        return Wave::Triangle;
    }
    if (name == "saw") {
        return Wave::Saw;
    }
    if (name == "noise") {
        return Wave::Noise;
    }
    throw std::runtime_error("unknown wave \"" + name + "\" (sine, square, triangle, saw or noise)");
}

// A small deterministic white-noise source.
class Noise {
public:
    // A zero state would stay zero under the shifts and XORs below, so seed 0 becomes 1.
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1u) {}
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // Maps the 32-bit state to the range -1 to 1: 2147483648 becomes 0 and 3221225472 becomes
        // 0.5.
        return static_cast<float>(state_) / 2147483648.0f - 1.0f;
    }

private:
    std::uint32_t state_;
};

// One-pole filter coefficient for a cut-off frequency.
float OnePole(float cutoff, int sampleRate) {
    // The share of the distance to the input covered per sample: 1000 Hz at 22050 Hz gives about
    // 0.248. Without a cut-off it is 1, which follows the input exactly.
    return cutoff > 0.0f ? static_cast<float>(1.0 - std::exp(-kTwoPi * cutoff / sampleRate)) : 1.0f;
}

float EnvelopeLevel(const Envelope& envelope, float time, float gate) {
    // Level while the gate is open. A zero attack or decay fails its comparison, so neither
    // division sees a zero.
    const auto held = [&](float t) {
        if (t < envelope.attack) {
            return t / envelope.attack;
        }
        const float intoDecay = t - envelope.attack;
        if (intoDecay < envelope.decay) {
            return 1.0f + (envelope.sustain - 1.0f) * intoDecay / envelope.decay;
        }
        return envelope.sustain;
    };
    if (time < gate) {
        return held(time);
    }
    if (envelope.release <= 0.0f) {
        return 0.0f;
    }
    const float fall = 1.0f - (time - gate) / envelope.release;
    // The release falls from the level reached at the gate, so a note that ends during its attack
    // does not jump. With an attack of 0.005, a gate of 0.0025 and a release of 0.05, the fall
    // starts at 0.5 and is at 0.25 after 0.025 s.
    return fall > 0.0f ? held(gate) * fall : 0.0f;
}

float Oscillate(Wave wave, double phase, float duty, Noise& noise) {
    const double fraction = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine:
            return static_cast<float>(std::sin(kTwoPi * fraction));
        case Wave::Square:
            return fraction < duty ? 1.0f : -1.0f;
        case Wave::Triangle:
            // Starts at 1, reaches -1 at half the period and returns to 1.
            return static_cast<float>(4.0 * std::abs(fraction - 0.5) - 1.0);
        case Wave::Saw:
            return static_cast<float>(2.0 * fraction - 1.0);
        case Wave::Noise:
            break;
    }
    return noise.Next();
}

}  // namespace

float VoiceRenderer::Duration(const Voice& voice, float gate) {
    return gate + std::max(voice.envelope.release, 0.0f);
}

void VoiceRenderer::Render(const Voice& voice, const NoteOn& note, int sampleRate, bool wrap,
                           std::vector<float>& mix) {
    if (mix.empty()) {
        return;
    }
    const Wave wave = ParseWave(voice.wave);
    // Keeps the sweep's interval when a note is played at another pitch: a voice sweeping 440 to
    // 220 Hz, played at 880, ends at 440.
    const float sweepEnd = voice.sweepTo > 0.0f && voice.frequency > 0.0f
                               ? voice.sweepTo * note.frequency / voice.frequency
                               : note.frequency;
    const double sweepRatio = note.frequency > 0.0f ? sweepEnd / note.frequency : 1.0;
    const auto frames = static_cast<std::size_t>(Duration(voice, note.gate) * static_cast<float>(sampleRate));
    const float lowpass = OnePole(voice.lowpass, sampleRate);
    const float highpass = OnePole(voice.highpass, sampleRate);
    Noise noise(note.seed);
    double phase = 0.0;
    float low = 0.0f;
    float drift = 0.0f;  // the slow part the high-pass removes
    for (std::size_t i = 0; i < frames; ++i) {
        const std::size_t at = note.startFrame + i;
        if (at >= mix.size() && !wrap) {
            break;
        }
        const float time = static_cast<float>(i) / static_cast<float>(sampleRate);
        // Stays at 1 through the release, so the pitch holds at the sweep's end. A zero gate
        // starts there.
        const float progress = note.gate > 0.0f ? std::min(time / note.gate, 1.0f) : 1.0f;
        // Raising the ratio to a power makes the glide even in pitch: halfway from 880 to 440 Hz
        // is about 622, not 660.
        double frequency = note.frequency * std::pow(sweepRatio, progress);
        if (voice.vibratoDepth != 0.0f) {
            frequency *=
                std::pow(2.0, voice.vibratoDepth / 12.0 * std::sin(kTwoPi * voice.vibratoRate * time));
        }
        // Phase is summed step by step because the frequency changes; multiplying the current
        // frequency by time would make the wave jump.
        phase += frequency / sampleRate;
        float sample = Oscillate(wave, phase, voice.duty, noise);
        low += lowpass * (sample - low);
        sample = voice.lowpass > 0.0f ? low : sample;
        if (voice.highpass > 0.0f) {
            // Tracks the slow movement of the signal after the low-pass and subtracts it, leaving
            // the fast part.
            drift += highpass * (sample - drift);
            sample -= drift;
        }
        // The remainder lets a note longer than the loop pass round it more than once. Without
        // wrapping, the index is already inside the mix.
        mix[at % mix.size()] += sample * voice.gain * EnvelopeLevel(voice.envelope, time, note.gate);
    }
}

}  // namespace SoundSynth

/*
 * Mixes a description's voices or music into a float buffer, then scales it and converts it to
 * 16-bit mono. Both paths size the buffer first and let VoiceRenderer add each note into it.
 * Voices get a buffer long enough for their releases, while music gets exactly one loop and lets
 * tails wrap round to its start.
 */
#include "tools/sound-synth/SoundRenderer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "tools/sound-synth/MusicSequencer.h"
#include "tools/sound-synth/VoiceRenderer.h"

namespace SoundSynth {
namespace {

// Rounds up so that a partial last frame still gets room.
std::size_t Frames(double seconds, int sampleRate) {
    return static_cast<std::size_t>(std::ceil(seconds * sampleRate));
}

std::vector<float> RenderVoices(const SoundDescription& description, std::uint32_t seed) {
    float end = 0.0f;
    for (const Voice& voice : description.voices) {
        end = std::max(end, voice.start + VoiceRenderer::Duration(voice, voice.length));
    }
    // At least one frame, so that voices of zero length still give a buffer that is not empty.
    std::vector<float> mix(std::max<std::size_t>(Frames(end, description.sampleRate), 1));
    for (std::size_t i = 0; i < description.voices.size(); ++i) {
        const Voice& voice = description.voices[i];
        // Each voice gets its own seed, so that two noise voices do not produce the same samples.
        const NoteOn note{voice.frequency, voice.length, Frames(voice.start, description.sampleRate),
                          seed + static_cast<std::uint32_t>(i) * 7919u};
        VoiceRenderer::Render(voice, note, description.sampleRate, false, mix);
    }
    return mix;
}

std::vector<float> RenderMusic(const Music& music, int sampleRate, std::uint32_t seed) {
    if (music.bpm <= 0.0f || music.stepsPerBeat <= 0) {
        throw std::runtime_error("music needs a positive bpm and stepsPerBeat");
    }
    // At 120 bpm and 4 steps per beat a step lasts 0.125 s, so 16 steps make a loop of 2 s, or
    // 44100 frames at 22050 Hz.
    const double stepSeconds = 60.0 / music.bpm / music.stepsPerBeat;
    const int steps = MusicSequencer::LoopSteps(music);
    if (steps == 0) {
        throw std::runtime_error("music without any pattern step");
    }
    std::vector<float> mix(Frames(steps * stepSeconds, sampleRate));
    std::uint32_t noteSeed = seed;
    for (const PatternNote& pattern : MusicSequencer::Notes(music)) {
        const Voice& instrument = music.tracks[pattern.track].instrument;
        NoteOn note;
        note.frequency = pattern.frequency;
        // A percussive note ignores its held steps and keeps the instrument's length.
        note.gate =
            pattern.percussive ? instrument.length : static_cast<float>(pattern.heldSteps * stepSeconds);
        // Computed from the step number rather than by adding up rounded steps, so rounding errors
        // do not build up. With 0.125 s steps at 22050 Hz, step 3 starts at 8268.75, rounded to
        // 8269.
        note.startFrame = static_cast<std::size_t>(std::llround(pattern.step * stepSeconds * sampleRate));
        note.seed = noteSeed += 7919u;
        VoiceRenderer::Render(instrument, note, sampleRate, true, mix);
    }
    return mix;
}

}  // namespace

Engine::PcmData SoundRenderer::Render(const SoundDescription& description, std::uint32_t seed) {
    if (description.sampleRate < 8000 || description.sampleRate > 96000) {
        throw std::runtime_error("sampleRate must be between 8000 and 96000");
    }
    // The two sides are equal when both kinds are present or both are missing, so either case
    // throws.
    if (description.voices.empty() == !description.music.has_value()) {
        throw std::runtime_error("a sound has either voices or music");
    }
    const std::vector<float> mix = description.music
                                       ? RenderMusic(*description.music, description.sampleRate, seed)
                                       : RenderVoices(description, seed);
    float peak = 0.0f;
    for (float sample : mix) {
        peak = std::max(peak, std::abs(sample));
    }
    // A silent mix keeps a scale of 1, which avoids dividing by zero. A loudest sample of 0.45
    // with a wanted peak of 0.9 gives 2.
    const float scale = description.peak > 0.0f && peak > 0.0f ? description.peak / peak : 1.0f;
    Engine::PcmData pcm;
    pcm.channels = 1;
    pcm.frequency = description.sampleRate;
    pcm.samples.resize(mix.size());
    for (std::size_t i = 0; i < mix.size(); ++i) {
        // The clamp matters when levels are kept or the wanted peak is above 1; without it the
        // value could overflow 16 bits.
        const float value = std::clamp(mix[i] * scale, -1.0f, 1.0f);
        pcm.samples[i] = static_cast<std::int16_t>(std::lround(value * 32767.0f));
    }
    return pcm;
}

}  // namespace SoundSynth

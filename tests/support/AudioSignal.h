#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/audio/PcmData.h"

// Helpers for tests that render the mix on the loopback device and look at what came out.
namespace AudioSignal {

inline Engine::PcmData Tone(float frequency, float seconds, int sampleRate = 44100, float amplitude = 0.5f) {
    Engine::PcmData pcm;
    pcm.channels = 1;
    pcm.frequency = sampleRate;
    const auto frames = static_cast<std::size_t>(seconds * static_cast<float>(sampleRate));
    pcm.samples.resize(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        const double phase = 2.0 * 3.14159265358979 * frequency * static_cast<double>(i) / sampleRate;
        pcm.samples[i] = static_cast<std::int16_t>(std::lround(amplitude * 32767.0 * std::sin(phase)));
    }
    return pcm;
}

// Root mean square of one channel (0 left, 1 right) of interleaved stereo samples.
inline double Rms(const std::vector<float>& stereo, int channel) {
    double sum = 0.0;
    std::size_t count = 0;
    for (std::size_t i = static_cast<std::size_t>(channel); i < stereo.size(); i += 2) {
        sum += static_cast<double>(stereo[i]) * stereo[i];
        ++count;
    }
    return count ? std::sqrt(sum / static_cast<double>(count)) : 0.0;
}

// The loudest channel's level.
inline double Level(const std::vector<float>& stereo) {
    return std::max(Rms(stereo, 0), Rms(stereo, 1));
}

// Frequency of the dominant tone of the louder channel, from its rising zero crossings.
inline double Frequency(const std::vector<float>& stereo, int sampleRate) {
    const int channel = Rms(stereo, 0) >= Rms(stereo, 1) ? 0 : 1;
    std::vector<double> crossings;
    for (std::size_t i = static_cast<std::size_t>(channel) + 2; i < stereo.size(); i += 2) {
        const float before = stereo[i - 2];
        const float after = stereo[i];
        if (before < 0.0f && after >= 0.0f) {
            const double fraction = before / static_cast<double>(before - after);
            crossings.push_back(static_cast<double>(i / 2) - 1.0 + fraction);
        }
    }
    if (crossings.size() < 2) {
        return 0.0;
    }
    const double periods = static_cast<double>(crossings.size() - 1);
    return periods * sampleRate / (crossings.back() - crossings.front());
}

}  // namespace AudioSignal

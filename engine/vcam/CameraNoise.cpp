#include "engine/vcam/CameraNoise.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternions.h"

namespace Engine {
namespace {

constexpr double kTwoPi = 6.283185307179586;
// The second sine runs at a frequency with no simple ratio to the first, so the sum does not repeat soon.
constexpr double kOvertone = 2.17;

// A fixed fraction in [0, 1) for a seed and channel (an integer hash), used as a phase.
double PhaseOf(std::uint32_t seed, int channel, int wave) {
    std::uint32_t h = seed * 0x9E3779B9u + static_cast<std::uint32_t>(channel * 7 + wave) * 0x85EBCA6Bu;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    return static_cast<double>(h) / 4294967296.0;
}

}  // namespace

void CameraNoise::Advance(float deltaTime) {
    phase_ += static_cast<double>(deltaTime) * frequency * frequencyGain;
}

float CameraNoise::Wave(int channel) const {
    const double first = std::sin(kTwoPi * (phase_ + PhaseOf(seed, channel, 0)));
    const double second = std::sin(kTwoPi * (phase_ * kOvertone + PhaseOf(seed, channel, 1)));
    return static_cast<float>(0.65 * first + 0.35 * second);
}

Vector3 CameraNoise::PositionOffset() const {
    return Vector3(Wave(0), Wave(1), Wave(2)) * positionAmplitude * amplitudeGain;
}

Vector3 CameraNoise::RotationOffset() const {
    return Vector3(Wave(3), Wave(4), Wave(5)) * rotationAmplitude * amplitudeGain;
}

CameraState CameraNoise::Apply(const CameraState& state) const {
    CameraState shaken = state;
    shaken.position += state.rotation * PositionOffset();
    shaken.rotation = state.rotation * Quaternions::Euler(RotationOffset());
    return shaken;
}

}  // namespace Engine

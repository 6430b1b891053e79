#pragma once

#include <cstdint>

#include "engine/math/Types.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"
#include "engine/vcam/CameraState.h"

namespace Engine {

// A smooth, handheld-like wobble added to the pose of the virtual camera on the same object. The
// amplitude gain scales the whole wobble (0 keeps the camera still, which is how shakes start and end);
// the frequency gain scales its speed. The wobble is a fixed sum of sines per axis, so a seed gives the
// same motion on every run.
class CameraNoise : public Behaviour {
public:
    float amplitudeGain = 1.0f;
    float frequencyGain = 1.0f;
    Vector3 positionAmplitude{0.0f};              // units along the camera's right, up and forward
    Vector3 rotationAmplitude{1.0f, 1.0f, 0.0f};  // degrees of pitch, yaw and roll
    float frequency = 1.0f;                       // oscillations per second at frequency gain 1
    std::uint32_t seed = 0;

    // Moves the noise on by a frame.
    void Advance(float deltaTime);
    // The offsets at the current noise time, gains applied.
    Vector3 PositionOffset() const;
    Vector3 RotationOffset() const;
    CameraState Apply(const CameraState& state) const;

private:
    // One of six channels (three positions, three angles), within -1..1.
    float Wave(int channel) const;

    double phase_ = 0.0;
};

IRONPACT_REFLECT(CameraNoise, amplitudeGain, frequencyGain, positionAmplitude, rotationAmplitude, frequency,
                 seed)

}  // namespace Engine

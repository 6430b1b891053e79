#pragma once

#include <string>
#include <vector>

#include "engine/math/Types.h"

namespace Engine {

enum class ClipInterpolation { Step, Linear, CubicSpline };
enum class ClipProperty { Position, Rotation, Scale };

// The keys of one property of one transform, addressed by its path below the animated root ("" is the
// root itself). Rotations are stored as (x, y, z, w). Cubic-spline keys hold three values each: in
// tangent, value, out tangent.
struct ClipChannel {
    std::string path;
    ClipProperty property = ClipProperty::Position;
    ClipInterpolation interpolation = ClipInterpolation::Linear;
    std::vector<float> times;
    std::vector<Vector4> values;

    Vector4 Sample(float time) const;
};

// A named call at a time of the clip, delivered to the receivers on the animator's object.
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;
};

// Keyframed transform animation: the channels, the events and whether it loops.
class AnimationClip {
public:
    std::string name;
    float length = 0.0f;
    bool loop = false;
    std::vector<ClipChannel> channels;
    std::vector<AnimationEvent> events;  // sorted by time

    // The length from the channels' last keys (events past it are clamped into the clip).
    void RecalculateLength();
    void SortEvents();
};

}  // namespace Engine

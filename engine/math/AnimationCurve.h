#pragma once

#include <vector>
#include "engine/reflect/EnumValues.h"

namespace Engine {

// One key of a curve: a value at a time and the slopes entering and leaving it. An infinite tangent
// holds the previous value up to the next key (a step).
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

// How a curve is read before its first key and after its last one.
enum class WrapMode { Clamp, Loop, PingPong };
IRONPACT_ENUM(WrapMode, Clamp, Loop, PingPong)

// A curve of Hermite segments between keys sorted by time.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // A curve that leaves and reaches its ends with zero slope.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // 0 for a curve without keys.
    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return keys_; }
    void SetKeys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(keys_.size()); }
    const Keyframe& operator[](int index) const { return keys_.at(static_cast<std::size_t>(index)); }

    // Inserts a key in time order and returns its index; -1 (and nothing added) when a key already
    // sits at that time. The value-only form gives the key the slope between its neighbours.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value);
    void RemoveKey(int index);

    WrapMode preWrapMode = WrapMode::Clamp;
    WrapMode postWrapMode = WrapMode::Clamp;

private:
    float WrapTime(float time) const;
    float EvaluateSegment(const Keyframe& from, const Keyframe& to, float time) const;

    std::vector<Keyframe> keys_;
};

}  // namespace Engine

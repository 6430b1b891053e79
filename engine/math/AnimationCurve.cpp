/*
 * Evaluates keyframed curves: a time is wrapped into the key range, the two keys around it are
 * found by binary search, and a cubic between them gives the value. The search and the insertions
 * depend on keys_ being sorted by time, which SetKeys and AddKey keep true.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine {
namespace {

bool EarlierKey(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

// Takes and returns an offset from the first key, not an absolute time. With keys at 1 and 3, Loop
// turns time 4.5 into offset 3.5, then 1.5, which WrapTime reads as 2.5.
float Wrap(WrapMode mode, float offset, float span) {
    switch (mode) {
        case WrapMode::Loop:
            return Mathf::Repeat(offset, span);
        case WrapMode::PingPong:
            return Mathf::PingPong(offset, span);
        case WrapMode::Clamp:
            break;
    }
    return Mathf::Clamp(offset, 0.0f, span);
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    SetKeys(std::move(keys));
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero in the slope, so a single key holding the start value is
    // returned.
    if (timeStart == timeEnd) {
        return AnimationCurve({Keyframe{timeStart, valueStart, 0.0f, 0.0f}});
    }
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve(
        {Keyframe{timeStart, valueStart, 0.0f, slope}, Keyframe{timeEnd, valueEnd, slope, 0.0f}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) {
        return AnimationCurve({Keyframe{timeStart, valueStart, 0.0f, 0.0f}});
    }
    return AnimationCurve(
        {Keyframe{timeStart, valueStart, 0.0f, 0.0f}, Keyframe{timeEnd, valueEnd, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return Linear(timeStart, value, timeEnd, value);
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    keys_ = std::move(keys);
    // The stable sort keeps keys that share a time in the order given; at that exact time Evaluate
    // reads the last of them.
    std::stable_sort(keys_.begin(), keys_.end(), EarlierKey);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) {
        return 0.0f;
    }
    if (keys_.size() == 1) {
        return keys_.front().value;
    }
    const float wrapped = WrapTime(time);
    // Finds the first key strictly later than the time, so a time exactly on a key starts the
    // segment at that key and yields its value.
    const auto next =
        std::upper_bound(keys_.begin(), keys_.end(), Keyframe{wrapped, 0.0f, 0.0f, 0.0f}, EarlierKey);
    if (next == keys_.begin()) {
        return keys_.front().value;
    }
    if (next == keys_.end()) {
        return keys_.back().value;
    }
    return EvaluateSegment(*(next - 1), *next, wrapped);
}

float AnimationCurve::WrapTime(float time) const {
    const float first = keys_.front().time;
    const float last = keys_.back().time;
    const float span = last - first;
    if (span <= 0.0f) {
        return first;
    }
    if (time < first) {
        return first + Wrap(preWrapMode, time - first, span);
    }
    if (time > last) {
        return first + Wrap(postWrapMode, time - first, span);
    }
    // The last key's own time is not wrapped, so a looping curve still reaches its final value
    // there.
    return time;
}

float AnimationCurve::EvaluateSegment(const Keyframe& from, const Keyframe& to, float time) const {
    const float span = to.time - from.time;
    if (span <= 0.0f || std::isinf(from.outTangent) || std::isinf(to.inTangent)) {
        return from.value;
    }
    // Tangents are slopes per unit of time while s runs from 0 to 1, hence the factor span on
    // both. From value 0 at time 0 to 10 at time 2 with flat tangents, time 0.5 gives s = 0.25,
    // h01 = 0.15625 and a value of 1.5625.
    const float s = (time - from.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * from.value + h10 * span * from.outTangent + h01 * to.value + h11 * span * to.inTangent;
}

int AnimationCurve::AddKey(const Keyframe& key) {
    const auto position = std::lower_bound(keys_.begin(), keys_.end(), key, EarlierKey);
    if (position != keys_.end() && position->time == key.time) {
        return -1;
    }
    const auto index = position - keys_.begin();
    keys_.insert(position, key);
    return static_cast<int>(index);
}

int AnimationCurve::AddKey(float time, float value) {
    const int index = AddKey(Keyframe{time, value, 0.0f, 0.0f});
    if (index < 0 || keys_.size() < 2) {
        return index;
    }
    const std::size_t at = static_cast<std::size_t>(index);
    // At either end the new key stands in for its missing neighbour. The times differ because
    // AddKey refused an equal one, so the division is sound. Adding (1, 5) between (0, 0) and (4,
    // 8) gives slope 2; the neighbours' tangents stay as they were.
    const Keyframe& before = keys_[at == 0 ? at : at - 1];
    const Keyframe& after = keys_[at + 1 == keys_.size() ? at : at + 1];
    const float slope = (after.value - before.value) / (after.time - before.time);
    keys_[at].inTangent = keys_[at].outTangent = slope;
    return index;
}

void AnimationCurve::RemoveKey(int index) {
    if (index >= 0 && index < length()) {
        keys_.erase(keys_.begin() + index);
    }
}

}  // namespace Engine

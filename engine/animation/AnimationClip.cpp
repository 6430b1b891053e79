/*
 * Evaluates a channel's keys at a given time and keeps the clip's length and event order in line
 * with its data. Sample holds the first and last keys outside their range and interpolates between
 * two neighbours inside it. It needs ascending times and one value per key, or three per key for
 * cubic splines.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace Engine {

namespace {

// Yields p0 at t = 0 and p1 at t = 1. The tangents must already be scaled to the length of the
// segment.
Vector4 Hermite(const Vector4& p0, const Vector4& m0, const Vector4& p1, const Vector4& m1, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (2.0f * t3 - 3.0f * t2 + 1.0f) * p0 + (t3 - 2.0f * t2 + t) * m0 + (-2.0f * t3 + 3.0f * t2) * p1 +
           (t3 - t2) * m1;
}

Vector4 NormalizedRotation(const Vector4& value) {
    const float length = glm::length(value);
    // A zero-length value cannot be normalised and becomes the identity rotation.
    return length > 0.0f ? value / length : Vector4(0.0f, 0.0f, 0.0f, 1.0f);
}

Vector4 SlerpRotation(const Vector4& a, const Vector4& b, float t) {
    // Keys store w last, while the quaternion constructor takes it first.
    const Quaternion from(a.w, a.x, a.y, a.z);
    const Quaternion to(b.w, b.x, b.y, b.z);
    const Quaternion mixed = glm::slerp(from, to, t);
    return {mixed.x, mixed.y, mixed.z, mixed.w};
}

}  // namespace

Vector4 ClipChannel::Sample(float time) const {
    const bool cubic = interpolation == ClipInterpolation::CubicSpline;
    // In a cubic channel the value of key 2 is at index 2 * 3 + 1 = 7, between its two tangents.
    const auto valueAt = [&](std::size_t key) { return values[cubic ? key * 3 + 1 : key]; };
    if (times.empty()) {
        return Vector4(0.0f);
    }
    if (time <= times.front() || times.size() == 1) {
        return valueAt(0);
    }
    if (time >= times.back()) {
        return valueAt(times.size() - 1);
    }
    // Finds the first key later than `time`: with keys at 0, 1 and 2, time 1 gives next = 2 and
    // previous = 1. The early returns above guarantee a key on both sides.
    const auto next =
        static_cast<std::size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin());
    const std::size_t previous = next - 1;
    const float span = times[next] - times[previous];
    const float t = span > 0.0f ? (time - times[previous]) / span : 0.0f;
    switch (interpolation) {
        case ClipInterpolation::Step:
            return valueAt(previous);
        case ClipInterpolation::Linear:
            if (property == ClipProperty::Rotation) {
                return SlerpRotation(values[previous], values[next], t);
            }
            return glm::mix(values[previous], values[next], t);
        case ClipInterpolation::CubicSpline: {
            // Tangents are slopes per unit of time, hence the factor `span`. The segment uses the
            // out tangent of the earlier key and the in tangent of the later one.
            const Vector4 result = Hermite(values[previous * 3 + 1], span * values[previous * 3 + 2],
                                           values[next * 3 + 1], span * values[next * 3], t);
            return property == ClipProperty::Rotation ? NormalizedRotation(result) : result;
        }
    }
    return valueAt(previous);
}

void AnimationClip::RecalculateLength() {
    length = 0.0f;
    for (const ClipChannel& channel : channels) {
        if (!channel.times.empty()) {
            length = std::max(length, channel.times.back());
        }
    }
}

void AnimationClip::SortEvents() {
    // The stable sort keeps events with equal times in their existing order.
    std::stable_sort(events.begin(), events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

}  // namespace Engine

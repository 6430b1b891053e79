/*
 * Scalar maths for clamping, interpolation, wrapping, angles and rounding. The wrapping helpers
 * build on Repeat, and the integer conversions end in the double version of TruncateToInt, which
 * holds the range check.
 */
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float Mathf::Clamp(float value, float min, float max) {
    if (value < min) {
        return min;
    }
    return value > max ? max : value;
}

int Mathf::Clamp(int value, int min, int max) {
    if (value < min) {
        return min;
    }
    return value > max ? max : value;
}

float Mathf::Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

float Mathf::Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}

float Mathf::LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

float Mathf::InverseLerp(float a, float b, float value) {
    if (a == b) {
        return 0.0f;
    }
    return Clamp01((value - a) / (b - a));
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // Landing exactly on the target when within reach prevents overshoot. From 2 to 10 with
    // maxDelta 3 gives 5; a negative maxDelta moves away.
    if (std::fabs(target - current) <= maxDelta) {
        return target;
    }
    return current + Sign(target - current) * maxDelta;
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                        float deltaTime, float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x), so the spring stays stable for long frames.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    // Limits the distance the spring sees, and so its speed; an infinite maxSpeed leaves it
    // unlimited.
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never overshoot the original target.
    if ((originalTarget - current > 0.0f) == (result > originalTarget)) {
        result = originalTarget;
        currentVelocity = 0.0f;
    }
    return result;
}

bool Mathf::Approximately(float a, float b) {
    const float scale = std::max(std::fabs(a), std::fabs(b));
    // The tolerance grows with the values, about 0.001 at 1000, while the epsilon term keeps it
    // from vanishing near zero.
    return std::fabs(b - a) < std::max(1e-6f * scale, std::numeric_limits<float>::epsilon() * 8.0f);
}

float Mathf::Repeat(float t, float length) {
    // Floor makes negatives wrap upward: -1 with length 3 gives 2. The clamp absorbs rounding
    // errors.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    const float wrapped = Repeat(t, length * 2.0f);
    // With length 2, t = 3 wraps to 3 within 4 and folds back to 1.
    return length - std::fabs(wrapped - length);
}

float Mathf::DeltaAngle(float current, float target) {
    // From 350 to 10 the raw -340 wraps to 20; the reverse gives 340, then -20.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return delta;
}

float Mathf::LerpAngle(float a, float b, float t) {
    // The result is not wrapped: from 350 to 10 at t = 1 it is 370.
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}

int Mathf::FloorToInt(float value) {
    return TruncateToInt(std::floor(value));
}

int Mathf::CeilToInt(float value) {
    return TruncateToInt(std::ceil(value));
}

int Mathf::RoundToInt(float value) {
    return TruncateToInt(std::nearbyint(value));
}

float Mathf::Round(float value) {
    return std::nearbyint(value);
}

int Mathf::TruncateToInt(float value) {
    return TruncateToInt(static_cast<double>(value));
}

int Mathf::TruncateToInt(double value) {
    constexpr double kLimit = 2147483648.0;  // 2^31
    // Values just below -2^31, such as -2147483648.5, still truncate into range, hence the extra
    // 1.
    if (!std::isfinite(value) || value <= -kLimit - 1.0 || value >= kLimit) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

std::int64_t Mathf::TruncateToLong(double value) {
    constexpr double kLimit = 9223372036854775808.0;  // 2^63
    // Doubles are too coarse at this size to represent -2^63 - 1, so the lower limit is compared
    // directly.
    if (!std::isfinite(value) || value < -kLimit || value >= kLimit) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(value);
}

}  // namespace Engine

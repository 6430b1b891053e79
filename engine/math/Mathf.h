#pragma once

#include <cstdint>
#include <limits>

namespace Engine {

// Scalar helpers with the engine's conventions: single precision, angles in degrees, and float-to-int
// conversions that never invoke undefined behaviour.
class Mathf {
public:
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 57.29578f;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

    static float Clamp(float value, float min, float max);
    static int Clamp(int value, int min, int max);
    static float Clamp01(float value);

    static float Lerp(float a, float b, float t);
    static float LerpUnclamped(float a, float b, float t);
    // Where `value` lies between a and b, clamped to [0, 1]; 0 when a equals b.
    static float InverseLerp(float a, float b, float value);
    static float MoveTowards(float current, float target, float maxDelta);
    // Critically damped spring towards target; `currentVelocity` carries the state between calls. The
    // frame time is explicit because this module sits below the clock.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float deltaTime, float maxSpeed = Infinity);
    static bool Approximately(float a, float b);

    // t wrapped into [0, length).
    static float Repeat(float t, float length);
    // t bounced back and forth within [0, length].
    static float PingPong(float t, float length);
    // Shortest signed difference between two angles, in (-180, 180].
    static float DeltaAngle(float current, float target);
    static float LerpAngle(float a, float b, float t);

    // 1 for zero and positive values, -1 for negative ones.
    static float Sign(float value);

    static int FloorToInt(float value);
    static int CeilToInt(float value);
    // Nearest integer, halves to even.
    static int RoundToInt(float value);
    static float Round(float value);

    // Conversions toward zero. A value that is not finite or lies outside the target's range gives the
    // smallest value of the target type (what the hardware conversion yields), never undefined behaviour.
    static int TruncateToInt(float value);
    static int TruncateToInt(double value);
    static std::int64_t TruncateToLong(double value);
};

}  // namespace Engine

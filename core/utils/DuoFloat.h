#pragma once

#include <string>

#include "engine/math/Types.h"
#include "engine/reflect/Reflect.h"

namespace Lumaris {

// A pair of floats used as a random range or an interpolation range.
class DuoFloat {
public:
    float firstValue = 0.0f;
    float secondValue = 0.0f;

    DuoFloat() = default;
    DuoFloat(float first, float second) : firstValue(first), secondValue(second) {}
    // Both components equal (also the conversion from a float or an int).
    DuoFloat(float value) : firstValue(value), secondValue(value) {}
    DuoFloat(int value) : DuoFloat(static_cast<float>(value)) {}
    DuoFloat(const Engine::Vector2& value) : firstValue(value.x), secondValue(value.y) {}

    static DuoFloat One() { return {1.0f, 1.0f}; }
    static DuoFloat Zero() { return {0.0f, 0.0f}; }
    static DuoFloat ZeroOne() { return {0.0f, 1.0f}; }
    static DuoFloat OneZero() { return {1.0f, 0.0f}; }
    static DuoFloat MinusOneOne() { return {-1.0f, 1.0f}; }

    // Uniform between the two values, both included.
    float Random() const;
    float r() const { return Random(); }
    // Independent draws, in component order.
    Engine::Vector2 rr() const;
    Engine::Vector3 rrr() const;
    Engine::Vector3 r0r() const;

    // t clamped to [0, 1].
    float Lerp(float t) const;
    static DuoFloat Lerp(const DuoFloat& a, const DuoFloat& b, float t);
    float Clamp(float value) const;
    // Maps v from the `in` range onto the `out` range, unclamped.
    static float Remap(float value, const DuoFloat& in, const DuoFloat& out);
    // Component-wise Remap of a pair.
    static DuoFloat Remap(const DuoFloat& value, const DuoFloat& inFirst, const DuoFloat& inSecond,
                          const DuoFloat& outFirst, const DuoFloat& outSecond);

    float Max() const;
    float Min() const;
    // 0 gives the first value, any other index the second.
    float operator[](int index) const { return index == 0 ? firstValue : secondValue; }
    float x() const { return firstValue; }
    float y() const { return secondValue; }
    Engine::Vector2 xy() const { return {firstValue, secondValue}; }
    Engine::Vector2 yx() const { return {secondValue, firstValue}; }
    Engine::Vector3 x0y() const { return {firstValue, 0.0f, secondValue}; }
    Engine::Vector3 y0x() const { return {secondValue, 0.0f, firstValue}; }
    static DuoFloat XZ(const Engine::Vector3& value) { return {value.x, value.z}; }
    operator Engine::Vector2() const { return xy(); }

    // "(2.0, 6.0)"
    std::string ToString() const;

    DuoFloat operator-() const { return {-firstValue, -secondValue}; }
    friend DuoFloat operator+(const DuoFloat& a, const DuoFloat& b);
    friend DuoFloat operator-(const DuoFloat& a, const DuoFloat& b);
    friend DuoFloat operator*(const DuoFloat& a, const DuoFloat& b);
    friend DuoFloat operator*(const DuoFloat& a, float k);
    // A zero divisor logs an error and gives 0 in that component.
    friend DuoFloat operator/(const DuoFloat& a, const DuoFloat& b);
    friend DuoFloat operator/(const DuoFloat& a, float k);
    friend bool operator==(const DuoFloat&, const DuoFloat&) = default;
};

IRONPACT_REFLECT(DuoFloat, firstValue, secondValue)

}  // namespace Lumaris

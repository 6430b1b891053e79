#pragma once

#include <string>

#include "core/utils/DuoFloat.h"
#include "engine/math/Types.h"
#include "engine/reflect/Reflect.h"

namespace Lumaris {

// A pair of integers used as a random range or an interpolation range.
//
// Division by zero (a zero component, or a float divisor of 0) is not undefined behaviour: it logs
// "[DuoInt] Division by zero." and gives 0 in each affected component, so play goes on.
class DuoInt {
public:
    int firstValue = 0;
    int secondValue = 0;

    DuoInt() = default;
    DuoInt(int first, int second) : firstValue(first), secondValue(second) {}
    explicit DuoInt(int value) : firstValue(value), secondValue(value) {}
    DuoInt(const Engine::Vector2Int& value) : firstValue(value.x), secondValue(value.y) {}

    static DuoInt One() { return {1, 1}; }
    static DuoInt Zero() { return {0, 0}; }

    // Uniform from the first value to the second, both included.
    int Random() const;
    // t clamped to [0, 1]; the result rounded with halves to even and kept within the pair.
    int Lerp(float t) const;
    int Clamp(int value) const;

    DuoFloat ToDuoFloat() const;
    operator Engine::Vector2Int() const { return {firstValue, secondValue}; }

    // "(2, 4)"
    std::string ToString() const;

    friend DuoInt operator*(const DuoInt& a, const DuoInt& b);
    // Integer division truncates.
    friend DuoInt operator/(const DuoInt& a, const DuoInt& b);
    // In floating point, truncated toward zero.
    friend DuoInt operator*(const DuoInt& a, float k);
    friend DuoInt operator/(const DuoInt& a, float k);
    friend bool operator==(const DuoInt&, const DuoInt&) = default;
};

IRONPACT_REFLECT(DuoInt, firstValue, secondValue)

}  // namespace Lumaris

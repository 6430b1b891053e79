/*
 * Implements a pair of floats that serves as a range to draw from, interpolate, clamp or remap,
 * and as a component-wise operand. The vector draws are all built on Random, and so on the shared
 * Engine::Random. Both divisions go through CheckDivisors for the log entry and Divide for the
 * value, while Remap divides directly.
 */
#include "core/utils/DuoFloat.h"

#include <algorithm>

#include "core/utils/DecimalText.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/platform/Debug.h"
#include "engine/util/Format.h"

namespace Lumaris {
namespace {

// A zero divisor is reported once per operation and gives 0 in its component.
void CheckDivisors(float first, float second) {
    if (first == 0.0f || second == 0.0f) {
        Engine::Debug::LogError("[DuoFloat] Division by zero.");
    }
}

float Divide(float value, float divisor) {
    return divisor == 0.0f ? 0.0f : value / divisor;
}

}  // namespace

float DuoFloat::Random() const {
    return Engine::Random::Range(firstValue, secondValue);
}

Engine::Vector2 DuoFloat::rr() const {
    // Separate statements fix the order: x takes the first draw and y the second, so a given
    // random sequence gives the same vector.
    const float x = Random();
    const float y = Random();
    return {x, y};
}

Engine::Vector3 DuoFloat::rrr() const {
    const float x = Random();
    const float y = Random();
    const float z = Random();
    return {x, y, z};
}

// Takes two draws, not three; the zero in the middle uses up none.
Engine::Vector3 DuoFloat::r0r() const {
    const float x = Random();
    const float z = Random();
    return {x, 0.0f, z};
}

float DuoFloat::Lerp(float t) const {
    // (2, 6) gives 3 at t = 0.25 and stays at 6 for t = 2.
    return firstValue + (secondValue - firstValue) * Engine::Mathf::Clamp01(t);
}

DuoFloat DuoFloat::Lerp(const DuoFloat& a, const DuoFloat& b, float t) {
    const float clamped = Engine::Mathf::Clamp01(t);
    return {a.firstValue + (b.firstValue - a.firstValue) * clamped,
            a.secondValue + (b.secondValue - a.secondValue) * clamped};
}

// Expects firstValue not above secondValue, because the lower bound is tested first; use Min and
// Max for a pair of unknown order.
float DuoFloat::Clamp(float value) const {
    if (value < firstValue) {
        return firstValue;
    }
    return std::min(value, secondValue);
}

// The two `in` values must differ, as their difference is the divisor. Values outside extrapolate:
// 15 from (0, 10) to (100, 200) gives 100 + 15 * 100 / 10 = 250.
float DuoFloat::Remap(float value, const DuoFloat& in, const DuoFloat& out) {
    return out.firstValue +
           (value - in.firstValue) * (out.secondValue - out.firstValue) / (in.secondValue - in.firstValue);
}

DuoFloat DuoFloat::Remap(const DuoFloat& value, const DuoFloat& inFirst, const DuoFloat& inSecond,
                         const DuoFloat& outFirst, const DuoFloat& outSecond) {
    // Regroups the bounds by component: the first values of the four pairs form one mapping and
    // the second values another, so the two components can have different ranges.
    return {Remap(value.firstValue, {inFirst.firstValue, inSecond.firstValue},
                  {outFirst.firstValue, outSecond.firstValue}),
            Remap(value.secondValue, {inFirst.secondValue, inSecond.secondValue},
                  {outFirst.secondValue, outSecond.secondValue})};
}

// Compares the values, so the result holds for a descending pair as well.
float DuoFloat::Max() const {
    return std::max(firstValue, secondValue);
}

float DuoFloat::Min() const {
    return std::min(firstValue, secondValue);
}

std::string DuoFloat::ToString() const {
    return Engine::Format("({0}, {1})", DecimalText::OneDecimal(firstValue),
                          DecimalText::OneDecimal(secondValue));
}

DuoFloat operator+(const DuoFloat& a, const DuoFloat& b) {
    return {a.firstValue + b.firstValue, a.secondValue + b.secondValue};
}

DuoFloat operator-(const DuoFloat& a, const DuoFloat& b) {
    return {a.firstValue - b.firstValue, a.secondValue - b.secondValue};
}

DuoFloat operator*(const DuoFloat& a, const DuoFloat& b) {
    return {a.firstValue * b.firstValue, a.secondValue * b.secondValue};
}

DuoFloat operator*(const DuoFloat& a, float k) {
    return {a.firstValue * k, a.secondValue * k};
}

DuoFloat operator/(const DuoFloat& a, const DuoFloat& b) {
    // Checked before dividing, so two zero divisors still give one log entry: (2, 6) / (2, 0) logs
    // once and gives (1, 0).
    CheckDivisors(b.firstValue, b.secondValue);
    return {Divide(a.firstValue, b.firstValue), Divide(a.secondValue, b.secondValue)};
}

DuoFloat operator/(const DuoFloat& a, float k) {
    // The single divisor stands for both components; zero logs once and gives (0, 0).
    CheckDivisors(k, k);
    return {Divide(a.firstValue, k), Divide(a.secondValue, k)};
}

}  // namespace Lumaris

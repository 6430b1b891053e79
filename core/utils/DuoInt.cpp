/*
 * Gives a pair of whole numbers its random draw, interpolation, clamping and component-wise
 * arithmetic. Both division operators pass through CheckDivisors for the error message, while
 * DivideWhole and Multiply keep integer arithmetic defined at the ends of the int range. Scaling
 * by a float is done in float and truncated.
 */
#include "core/utils/DuoInt.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/platform/Debug.h"
#include "engine/util/Format.h"

namespace Lumaris {
namespace {

bool CheckDivisors(bool firstIsZero, bool secondIsZero) {
    if (firstIsZero || secondIsZero) {
        Engine::Debug::LogError("[DuoInt] Division by zero.");
        return false;
    }
    return true;
}

int DivideWhole(int value, int divisor) {
    if (divisor == 0) {
        return 0;
    }
    // The one quotient that does not fit an int.
    if (divisor == -1 && value == std::numeric_limits<int>::min()) {
        // The true result, 2147483648, wraps to the same value that Multiply gives for this value
        // times -1.
        return value;
    }
    return value / divisor;
}

// The product is formed in 64 bits because int overflow is undefined; the cast keeps the low 32
// bits, so 65536 * 65536 gives 0.
int Multiply(int a, int b) {
    return static_cast<int>(static_cast<std::int64_t>(a) * b);
}

}  // namespace

int DuoInt::Random() const {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    // The integer Range leaves out its upper end, so (2, 4) is drawn as Range(2, 5). Adding 1 to
    // the largest int would overflow.
    if (secondValue < kMax) {
        return Engine::Random::Range(firstValue, secondValue + 1);
    }
    // The upper end is the largest int: shift the range down by one so it stays reachable.
    if (firstValue > kMin) {
        return Engine::Random::Range(firstValue - 1, secondValue) + 1;
    }
    // Only the full int range gets here, where any 32 random bits form a valid result.
    return static_cast<int>(Engine::Random::NextUInt());
}

int DuoInt::Lerp(float t) const {
    // A reversed pair gives its first value for any t; std::clamp below needs ordered bounds.
    if (firstValue > secondValue) {
        return firstValue;
    }
    const float clamped = Engine::Mathf::Clamp01(t);
    // The difference is taken in 64 bits, as it can exceed an int. For (2, 4) and t = 0.25 the
    // value is 2.5, which rounds to 2.
    const float value = clamped * static_cast<float>(static_cast<std::int64_t>(secondValue) - firstValue) +
                        static_cast<float>(firstValue);
    return std::clamp(Engine::Mathf::RoundToInt(value), firstValue, secondValue);
}

int DuoInt::Clamp(int value) const {
    if (value < firstValue) {
        return firstValue;
    }
    return std::min(value, secondValue);
}

DuoFloat DuoInt::ToDuoFloat() const {
    return {static_cast<float>(firstValue), static_cast<float>(secondValue)};
}

std::string DuoInt::ToString() const {
    return Engine::Format("({0}, {1})", firstValue, secondValue);
}

DuoInt operator*(const DuoInt& a, const DuoInt& b) {
    return {Multiply(a.firstValue, b.firstValue), Multiply(a.secondValue, b.secondValue)};
}

DuoInt operator/(const DuoInt& a, const DuoInt& b) {
    // The result is not needed, since DivideWhole handles each component: (6, 8) / (0, 2) gives
    // (0, 4).
    CheckDivisors(b.firstValue == 0, b.secondValue == 0);
    return {DivideWhole(a.firstValue, b.firstValue), DivideWhole(a.secondValue, b.secondValue)};
}

DuoInt operator*(const DuoInt& a, float k) {
    return {Engine::Mathf::TruncateToInt(static_cast<float>(a.firstValue) * k),
            Engine::Mathf::TruncateToInt(static_cast<float>(a.secondValue) * k)};
}

DuoInt operator/(const DuoInt& a, float k) {
    if (!CheckDivisors(k == 0.0f, k == 0.0f)) {
        return DuoInt::Zero();
    }
    return {Engine::Mathf::TruncateToInt(static_cast<float>(a.firstValue) / k),
            Engine::Mathf::TruncateToInt(static_cast<float>(a.secondValue) / k)};
}

}  // namespace Lumaris

/*
 * Implements a pair of doubles as a random range, a clamping range and a component-wise operand,
 * with text made by DecimalText.
 */
#include "core/utils/DuoDouble.h"

#include <chrono>
#include <random>

#include "core/utils/DecimalText.h"
#include "engine/platform/Debug.h"
#include "engine/util/Format.h"

namespace Lumaris {
namespace {

// Built and seeded on the first call, then shared by the draws of all pairs.
std::mt19937_64& OwnGenerator() {
    static std::mt19937_64 generator{
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())};
    return generator;
}

double Divide(double value, double divisor) {
    return divisor == 0.0 ? 0.0 : value / divisor;
}

}  // namespace

double DuoDouble::Random() const {
    const double u = std::uniform_real_distribution<double>(0.0, 1.0)(OwnGenerator());
    // Works for a descending pair too: (6, 2) with u = 0.25 gives 5.
    return firstValue + u * (secondValue - firstValue);
}

// Expects firstValue not above secondValue; NaN passes through unchanged.
double DuoDouble::Clamp(double value) const {
    if (value < firstValue) {
        return firstValue;
    }
    return value > secondValue ? secondValue : value;
}

std::string DuoDouble::ToString() const {
    return Engine::Format("({0}, {1})", DecimalText::OneDecimal(firstValue),
                          DecimalText::OneDecimal(secondValue));
}

DuoDouble operator*(const DuoDouble& a, const DuoDouble& b) {
    return {a.firstValue * b.firstValue, a.secondValue * b.secondValue};
}

DuoDouble operator/(const DuoDouble& a, const DuoDouble& b) {
    // Logs once even if both divisors are zero, and the division still goes on: (6, 4) / (2, 0)
    // gives (3, 0).
    if (b.firstValue == 0.0 || b.secondValue == 0.0) {
        Engine::Debug::LogError("[DuoDouble] Division by zero.");
    }
    return {Divide(a.firstValue, b.firstValue), Divide(a.secondValue, b.secondValue)};
}

}  // namespace Lumaris

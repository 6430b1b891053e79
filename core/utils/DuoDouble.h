#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace Lumaris {

// A pair of doubles. Its random draw uses a generator of its own, seeded from the clock, so it never
// disturbs the shared sequence.
class DuoDouble {
public:
    double firstValue = 0.0;
    double secondValue = 0.0;

    DuoDouble() = default;
    DuoDouble(double first, double second) : firstValue(first), secondValue(second) {}
    explicit DuoDouble(double value) : firstValue(value), secondValue(value) {}

    static DuoDouble One() { return {1.0, 1.0}; }
    static DuoDouble Zero() { return {0.0, 0.0}; }

    // first + u * (second - first) with u uniform in [0, 1).
    double Random() const;
    double Clamp(double value) const;
    // "(2.0, 6.0)"
    std::string ToString() const;

    friend DuoDouble operator*(const DuoDouble& a, const DuoDouble& b);
    // A zero component logs an error and gives 0 in that component.
    friend DuoDouble operator/(const DuoDouble& a, const DuoDouble& b);
    friend bool operator==(const DuoDouble&, const DuoDouble&) = default;
};

IRONPACT_REFLECT(DuoDouble, firstValue, secondValue)

}  // namespace Lumaris

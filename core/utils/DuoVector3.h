#pragma once

#include <string>

#include "engine/math/Types.h"
#include "engine/reflect/Reflect.h"

namespace Lumaris {

// A pair of 3-vectors used as a random box or an interpolation range.
class DuoVector3 {
public:
    Engine::Vector3 firstValue{0.0f};
    Engine::Vector3 secondValue{0.0f};

    DuoVector3() = default;
    DuoVector3(const Engine::Vector3& first, const Engine::Vector3& second)
        : firstValue(first), secondValue(second) {}
    explicit DuoVector3(const Engine::Vector3& value) : firstValue(value), secondValue(value) {}

    static DuoVector3 One() { return {Engine::Vector3(1.0f), Engine::Vector3(1.0f)}; }
    static DuoVector3 Zero() { return {Engine::Vector3(0.0f), Engine::Vector3(0.0f)}; }

    // x, then y, then z, each uniform between the two vectors' components, both ends included.
    Engine::Vector3 Random() const;
    // "((1.0, 2.0, 3.0), (4.0, 5.0, 6.0))"
    std::string ToString() const;

    friend DuoVector3 operator*(const DuoVector3& a, const DuoVector3& b);
    // A zero component logs an error and gives 0 in that component.
    friend DuoVector3 operator/(const DuoVector3& a, const DuoVector3& b);
    friend bool operator==(const DuoVector3&, const DuoVector3&) = default;
};

IRONPACT_REFLECT(DuoVector3, firstValue, secondValue)

}  // namespace Lumaris

/*
 * Draws a random point between two vectors and multiplies or divides pairs component by component.
 * Division logs once if any divisor component is zero, then still divides the rest through the
 * Divide helpers.
 */
#include "core/utils/DuoVector3.h"

#include "core/utils/DecimalText.h"
#include "engine/math/Random.h"
#include "engine/platform/Debug.h"
#include "engine/util/Format.h"

namespace Lumaris {
namespace {

bool HasZero(const Engine::Vector3& v) {
    return v.x == 0.0f || v.y == 0.0f || v.z == 0.0f;
}

// The exact comparison also catches -0.0f; a tiny nonzero divisor is still divided by.
float Divide(float value, float divisor) {
    return divisor == 0.0f ? 0.0f : value / divisor;
}

Engine::Vector3 Divide(const Engine::Vector3& value, const Engine::Vector3& divisor) {
    return {Divide(value.x, divisor.x), Divide(value.y, divisor.y), Divide(value.z, divisor.z)};
}

std::string VectorText(const Engine::Vector3& v) {
    return Engine::Format("({0}, {1}, {2})", DecimalText::OneDecimal(v.x), DecimalText::OneDecimal(v.y),
                          DecimalText::OneDecimal(v.z));
}

}  // namespace

Engine::Vector3 DuoVector3::Random() const {
    // Separate statements fix which draw goes to which axis; reordering them would change the
    // points a given random sequence produces.
    const float x = Engine::Random::Range(firstValue.x, secondValue.x);
    const float y = Engine::Random::Range(firstValue.y, secondValue.y);
    const float z = Engine::Random::Range(firstValue.z, secondValue.z);
    return {x, y, z};
}

std::string DuoVector3::ToString() const {
    return Engine::Format("({0}, {1})", VectorText(firstValue), VectorText(secondValue));
}

DuoVector3 operator*(const DuoVector3& a, const DuoVector3& b) {
    return {a.firstValue * b.firstValue, a.secondValue * b.secondValue};
}

DuoVector3 operator/(const DuoVector3& a, const DuoVector3& b) {
    // One message covers all six components: (6, 8, 9) / (2, 0, 3) logs and gives (3, 0, 3).
    if (HasZero(b.firstValue) || HasZero(b.secondValue)) {
        Engine::Debug::LogError("[DuoVector3] Division by zero.");
    }
    return {Divide(a.firstValue, b.firstValue), Divide(a.secondValue, b.secondValue)};
}

}  // namespace Lumaris

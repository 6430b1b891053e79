/*
 * Computes lengths, interpolations, steps, angles and projections of vectors as free functions
 * without shared state. The clamped interpolations limit t to 0..1 and otherwise match the
 * unclamped ones. Divisions by a length are guarded, so a zero vector gives a defined result
 * instead of NaN.
 */
#include "engine/math/VectorMath.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternions.h"

namespace Engine::Vectors {

float Magnitude(const Vector3& v) {
    return std::sqrt(SqrMagnitude(v));
}

float SqrMagnitude(const Vector3& v) {
    return v.x * v.x + v.y * v.y + v.z * v.z;
}

Vector3 Normalized(const Vector3& v) {
    const float length = Magnitude(v);
    return length > 1e-5f ? v / length : zero;
}

float Distance(const Vector3& a, const Vector3& b) {
    return Magnitude(a - b);
}

float Distance(const Vector2& a, const Vector2& b) {
    return glm::length(a - b);
}

Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * t;
}

Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
    return a + (b - a) * Mathf::Clamp01(t);
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance) {
    const Vector3 delta = target - current;
    const float distance = Magnitude(delta);
    // A negative maxDistance fails the second test and steps away from the target: from 0 towards
    // 10 with -2 gives -2. The zero test comes first because the step below divides by distance.
    if (distance == 0.0f || (maxDistance >= 0.0f && distance <= maxDistance)) {
        return target;
    }
    return current + delta / distance * maxDistance;
}

Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistance) {
    const Vector2 delta = target - current;
    const float distance = glm::length(delta);
    if (distance == 0.0f || (maxDistance >= 0.0f && distance <= maxDistance)) {
        return target;
    }
    return current + delta / distance * maxDistance;
}

Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
    const float sqr = SqrMagnitude(v);
    if (sqr <= maxLength * maxLength) {
        return v;
    }
    return v / std::sqrt(sqr) * maxLength;
}

float Angle(const Vector3& from, const Vector3& to) {
    const float denominator = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
    if (denominator < 1e-15f) {
        return 0.0f;
    }
    // Rounding can push the quotient of parallel vectors slightly past 1, where acos returns NaN.
    const float cosine = std::clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    const float unsignedAngle = Angle(from, to);
    return glm::dot(axis, glm::cross(from, to)) < 0.0f ? -unsignedAngle : unsignedAngle;
}

Vector3 Project(const Vector3& v, const Vector3& onNormal) {
    const float sqr = SqrMagnitude(onNormal);
    if (sqr < 1e-15f) {
        return zero;
    }
    // Dividing by the squared length means onNormal need not have unit length.
    return onNormal * (glm::dot(v, onNormal) / sqr);
}

Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    return v - Project(v, planeNormal);
}

Vector3 Reflect(const Vector3& direction, const Vector3& normal) {
    // Needs a normal of length 1: (1, -1, 0) against (0, 1, 0) has dot -1 and gives (1, 1, 0).
    return direction - 2.0f * glm::dot(normal, direction) * normal;
}

Vector3 Slerp(const Vector3& a, const Vector3& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    const float lengthA = Magnitude(a);
    const float lengthB = Magnitude(b);
    if (lengthA < 1e-6f || lengthB < 1e-6f) {
        return LerpUnclamped(a, b, t);
    }
    const Vector3 unitA = a / lengthA;
    const Vector3 unitB = b / lengthB;
    const float length = lengthA + (lengthB - lengthA) * t;
    Vector3 axis = glm::cross(unitA, unitB);
    // A cross product this short means the directions are nearly parallel or opposite, so it gives
    // no usable turning axis.
    if (SqrMagnitude(axis) < 1e-12f) {
        if (glm::dot(unitA, unitB) > 0.0f) {
            return unitA * length;
        }
        // Opposite directions: turn about any axis perpendicular to a.
        axis = glm::cross(unitA, std::fabs(unitA.x) < 0.9f ? right : up);
    }
    // From (2, 0, 0) to (0, 4, 0) at t = 0.5 the turn is 45 degrees and the length 3, giving about
    // (2.12, 2.12, 0).
    const float angle = Angle(unitA, unitB) * t;
    return Quaternions::AngleAxis(angle, axis) * unitA * length;
}

}  // namespace Engine::Vectors

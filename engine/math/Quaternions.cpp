/*
 * Builds, converts, compares and blends rotations, with angles in degrees. Blends and look
 * rotations are normalized before they are returned, so rounding does not build up over repeated
 * use. Blending and angle measurement treat q and -q as the same rotation, which is why they look
 * at the sign of the dot product.
 */
#include "engine/math/Quaternions.h"

#include <algorithm>
#include <cmath>

#include <glm/gtx/quaternion.hpp>

#include "engine/math/Mathf.h"

namespace Engine::Quaternions {
namespace {

float WrapDegrees(float degrees) {
    float wrapped = degrees - 360.0f * std::floor(degrees / 360.0f);
    // A tiny negative angle plus 360 can round to exactly 360, which must become 0.
    if (wrapped >= 360.0f) {
        wrapped -= 360.0f;
    }
    return wrapped < 0.0f ? 0.0f : wrapped;
}

Quaternion Normalized(const Quaternion& q) {
    const float length = std::sqrt(Dot(q, q));
    // Too short to carry a direction; dividing would give huge or invalid components.
    if (length < 1e-12f) {
        return kIdentityRotation;
    }
    return Quaternion(q.w / length, q.x / length, q.y / length, q.z / length);
}

}  // namespace

Quaternion Euler(float x, float y, float z) {
    // The rightmost factor acts first: z, then x, then y. ToEuler inverts exactly this order, so
    // the two must change together.
    return AngleAxis(y, Vectors::up) * AngleAxis(x, Vectors::right) * AngleAxis(z, Vectors::forward);
}

Quaternion Euler(const Vector3& degrees) {
    return Euler(degrees.x, degrees.y, degrees.z);
}

Vector3 ToEuler(const Quaternion& rotation) {
    // The matrix formulas below hold only for unit quaternions.
    const Quaternion q = Normalized(rotation);
    // Rotation matrix entries (row, column) of Ry * Rx * Rz.
    const float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    const float m02 = 2.0f * (q.x * q.z + q.w * q.y);
    const float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    const float m10 = 2.0f * (q.x * q.y + q.w * q.z);
    const float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    // Rounding can push the sine slightly past 1, where asin would return NaN. As asin covers only
    // -90..90, an x of 100 comes back as the equal rotation x = 80, y = 180, z = 180.
    const float sinX = std::clamp(-m12, -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y;
    float z;
    if (std::fabs(sinX) < 0.99999f) {
        y = std::atan2(m02, m22);
        z = std::atan2(m10, m11);
    } else {
        // Gimbal lock: y and z turn about the same axis, so put all of it in y.
        const float m20 = 2.0f * (q.x * q.z - q.w * q.y);
        const float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
        // With x at 90 only y - z matters, so Euler(90, 30, 10) reads back as about (90, 20, 0).
        y = std::atan2(-m20, m00);
        z = 0.0f;
    }
    return Vector3(WrapDegrees(x * Mathf::Rad2Deg), WrapDegrees(y * Mathf::Rad2Deg),
                   WrapDegrees(z * Mathf::Rad2Deg));
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    const float length = glm::length(axis);
    if (length < 1e-12f) {
        return kIdentityRotation;
    }
    // A quaternion stores half the turn: 90 degrees gives w = cos 45, about 0.707, and an axis
    // part of the same length.
    const float half = degrees * Mathf::Deg2Rad * 0.5f;
    const Vector3 unit = axis / length * std::sin(half);
    return Quaternion(std::cos(half), unit.x, unit.y, unit.z);
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const float forwardLength = glm::length(forward);
    if (forwardLength < 1e-6f) {
        return kIdentityRotation;
    }
    const Vector3 f = forward / forwardLength;
    // The cross product order makes right equal up x forward; swapping it would mirror the basis.
    Vector3 r = glm::cross(up, f);
    const float rightLength = glm::length(r);
    if (rightLength < 1e-6f) {
        // Up is parallel to forward: any right works, take the shortest turn.
        return FromToRotation(Vectors::forward, f);
    }
    r /= rightLength;
    // Up is rebuilt perpendicular to the other two axes, so the caller's up needs neither unit
    // length nor a right angle to forward.
    const Vector3 u = glm::cross(f, r);
    return Normalized(glm::quat_cast(glm::mat3(r, u, f)));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    if (fromLength < 1e-12f || toLength < 1e-12f) {
        return kIdentityRotation;
    }
    // glm::rotation expects unit vectors, hence the divisions.
    return Normalized(glm::rotation(from / fromLength, to / toLength));
}

Quaternion Inverse(const Quaternion& rotation) {
    return glm::inverse(rotation);
}

float Dot(const Quaternion& a, const Quaternion& b) {
    return a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z;
}

float Angle(const Quaternion& a, const Quaternion& b) {
    const float dot = std::min(std::fabs(Dot(a, b)), 1.0f);
    // Angles below roughly 0.16 degrees count as 0, because acos is too imprecise near 1.
    return dot > 1.0f - 1e-6f ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    Quaternion end = b;
    float cosine = Dot(a, b);
    // Negating one end takes the shorter way round without changing the rotation it stands for.
    if (cosine < 0.0f) {
        end = -b;
        cosine = -cosine;
    }
    // Nearly equal rotations make the sine approach 0, so dividing by it would be unstable; a
    // normalized linear blend is practically the same there.
    if (cosine > 0.9995f) {
        return LerpUnclamped(a, end, t);
    }
    const float angle = std::acos(cosine);
    const float sine = std::sin(angle);
    const float wa = std::sin((1.0f - t) * angle) / sine;
    const float wb = std::sin(t * angle) / sine;
    return Normalized(Quaternion(wa * a.w + wb * end.w, wa * a.x + wb * end.x, wa * a.y + wb * end.y,
                                 wa * a.z + wb * end.z));
}

Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const float wa = 1.0f - t;
    const float wb = t * sign;
    return Normalized(
        Quaternion(wa * a.w + wb * b.w, wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z));
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Avoids dividing by zero and snaps onto the target once Angle reports 0. Otherwise, 30
    // degrees allowed on a 90 degree gap gives t = 1/3, and a negative maxDegrees turns away from
    // the target.
    if (angle == 0.0f) {
        return to;
    }
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

}  // namespace Engine::Quaternions

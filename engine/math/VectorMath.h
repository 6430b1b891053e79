#pragma once

#include "engine/math/Types.h"

namespace Engine::Vectors {

float Magnitude(const Vector3& v);
float SqrMagnitude(const Vector3& v);
// The unit vector of v, or zero when v is shorter than 1e-5.
Vector3 Normalized(const Vector3& v);
float Distance(const Vector3& a, const Vector3& b);
float Distance(const Vector2& a, const Vector2& b);
Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
// Moves `current` towards `target` by at most `maxDistance`, landing on it when closer.
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance);
Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistance);
Vector3 ClampMagnitude(const Vector3& v, float maxLength);
// Unsigned angle in degrees; 0 when either vector is zero.
float Angle(const Vector3& from, const Vector3& to);
// Angle in degrees, negative when the turn from `from` to `to` is clockwise seen along `axis`.
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
Vector3 Project(const Vector3& v, const Vector3& onNormal);
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
Vector3 Reflect(const Vector3& direction, const Vector3& normal);
// Spherical interpolation of directions: the angle and the length are interpolated separately.
Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
Vector3 SlerpUnclamped(const Vector3& a, const Vector3& b, float t);

}  // namespace Engine::Vectors

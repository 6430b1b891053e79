/*
 * Quadratic and cubic Bezier evaluation in 2D and 3D: the curve starts at the first point and ends
 * at the last, while the points between pull it without generally lying on it.
 */
#pragma once

#include "engine/math/Types.h"

namespace Engine {

// Curve points by repeated linear interpolation; t is clamped to [0, 1].
class Bezier {
public:
    static Vector3 EvaluateQuadratic(const Vector3& a, const Vector3& b, const Vector3& c, float t);
    static Vector3 EvaluateCubic(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                                 float t);
    static Vector2 EvaluateQuadratic(const Vector2& a, const Vector2& b, const Vector2& c, float t);
    static Vector2 EvaluateCubic(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& d,
                                 float t);
};

}  // namespace Engine

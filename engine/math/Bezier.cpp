/*
 * Computes Bezier points by blending neighbouring control points until one is left, with shared
 * templates serving both vector types. The public functions clamp t once, since the templates
 * would extrapolate beyond the ends.
 */
#include "engine/math/Bezier.h"

#include "engine/math/Mathf.h"

namespace Engine {
namespace {

template <typename V>
V LerpPoint(const V& a, const V& b, float t) {
    return a + (b - a) * t;
}

template <typename V>
V Quadratic(const V& a, const V& b, const V& c, float t) {
    return LerpPoint(LerpPoint(a, b, t), LerpPoint(b, c, t), t);
}

// Blends two quadratics that share b and c. For one coordinate with controls 0, 0, 10, 10 and t =
// 0.5 they give 2.5 and 7.5, hence 5.
template <typename V>
V Cubic(const V& a, const V& b, const V& c, const V& d, float t) {
    return LerpPoint(Quadratic(a, b, c, t), Quadratic(b, c, d, t), t);
}

}  // namespace

Vector3 Bezier::EvaluateQuadratic(const Vector3& a, const Vector3& b, const Vector3& c, float t) {
    return Quadratic(a, b, c, Mathf::Clamp01(t));
}

Vector3 Bezier::EvaluateCubic(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                              float t) {
    return Cubic(a, b, c, d, Mathf::Clamp01(t));
}

Vector2 Bezier::EvaluateQuadratic(const Vector2& a, const Vector2& b, const Vector2& c, float t) {
    return Quadratic(a, b, c, Mathf::Clamp01(t));
}

Vector2 Bezier::EvaluateCubic(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& d,
                              float t) {
    return Cubic(a, b, c, d, Mathf::Clamp01(t));
}

}  // namespace Engine

/*
 * Computes eased progress from linear progress p with closed formulas. Each Interpolate depends on
 * p alone, keeps no state and does not clamp, so p outside 0 to 1 simply continues the formula.
 * The curves worked out here run from 0 at the start to 1 at the end, up to float rounding. Those
 * split at 0.5 fit an accelerating half and its mirror image into one run, and their two formulas
 * meet at 0.5. The bounce curves pass p on to the static formulas in Ease.
 */
#include "core/tween/EasingFunctions.h"

#include <cmath>

#include "core/tween/Ease.h"

namespace Lumaris {
namespace {

// Trigonometry and roots in double, rounded once to float, like the engine's own float helpers.
float Sin(float x) {
    return static_cast<float>(std::sin(static_cast<double>(x)));
}
float Cos(float x) {
    return static_cast<float>(std::cos(static_cast<double>(x)));
}
float Sqrt(float x) {
    return static_cast<float>(std::sqrt(static_cast<double>(x)));
}
float Exp2(float x) {
    return static_cast<float>(std::exp2(static_cast<double>(x)));
}

// 13 * HALF_PI in single precision.
constexpr float kElastic = 20.420353f;

}  // namespace

float EasingFunctions::LinearEasingFunction::Interpolate(float p) const {
    return p;
}

float EasingFunctions::QuadInEasingFunction::Interpolate(float p) const {
    return p * p;
}

// The same as 1 - (1 - p)^2, the mirror image of QuadIn: 0.5 gives 0.75.
float EasingFunctions::QuadOutEasingFunction::Interpolate(float p) const {
    return -(p * (p - 2.0f));
}

// Speeds up to the middle and slows down after it: 0.25 gives 0.125 and 0.75 gives 0.875.
float EasingFunctions::QuadOutInEasingFunction::Interpolate(float p) const {
    if (p < 0.5f) {
        return 2.0f * p * p;
    }
    return -2.0f * p * p + 4.0f * p - 1.0f;
}

float EasingFunctions::CubicInEasingFunction::Interpolate(float p) const {
    return p * p * p;
}

float EasingFunctions::CubicOutEasingFunction::Interpolate(float p) const {
    const float f = p - 1.0f;
    return f * f * f + 1.0f;
}

float EasingFunctions::CubicInOutEasingFunction::Interpolate(float p) const {
    if (p < 0.5f) {
        return 4.0f * p * p * p;
    }
    // f runs from -1 to 0 over the second half, so its cube climbs to 0: p = 0.75 gives f = -0.5
    // and 0.9375.
    const float f = 2.0f * p - 2.0f;
    return 0.5f * f * f * f + 1.0f;
}

float EasingFunctions::QuartInEasingFunction::Interpolate(float p) const {
    return p * p * p * p;
}

float EasingFunctions::QuartOutEasingFunction::Interpolate(float p) const {
    const float f = p - 1.0f;
    // A plain fourth power would lose the sign of f, so one factor is 1 - p, which makes the
    // product -f^4: 0.5 gives 0.9375.
    return f * f * f * (1.0f - p) + 1.0f;
}

float EasingFunctions::QuartInOutEasingFunction::Interpolate(float p) const {
    if (p < 0.5f) {
        return 8.0f * p * p * p * p;
    }
    const float f = p - 1.0f;
    return -8.0f * f * f * f * f + 1.0f;
}

float EasingFunctions::QuintInEasingFunction::Interpolate(float p) const {
    return p * p * p * p * p;
}

float EasingFunctions::QuintOutEasingFunction::Interpolate(float p) const {
    const float f = p - 1.0f;
    return f * f * f * f * f + 1.0f;
}

float EasingFunctions::QuintInOutEasingFunction::Interpolate(float p) const {
    if (p < 0.5f) {
        return 16.0f * p * p * p * p * p;
    }
    const float f = 2.0f * p - 2.0f;
    return 0.5f * f * f * f * f * f + 1.0f;
}

float EasingFunctions::SineInEasingFunction::Interpolate(float p) const {
    return Sin((p - 1.0f) * Ease::HALF_PI) + 1.0f;
}

float EasingFunctions::SineOutEasingFunction::Interpolate(float p) const {
    return Sin(p * Ease::HALF_PI);
}

float EasingFunctions::SineInOutEasingFunction::Interpolate(float p) const {
    return 0.5f * (1.0f - Cos(p * Ease::PI));
}

// A quarter circle: 0.6 gives 1 - 0.8 = 0.2. CircOut mirrors it, so 0.4 gives 0.8 there.
float EasingFunctions::CircInEasingFunction::Interpolate(float p) const {
    return 1.0f - Sqrt(1.0f - p * p);
}

float EasingFunctions::CircOutEasingFunction::Interpolate(float p) const {
    return Sqrt((2.0f - p) * p);
}

float EasingFunctions::CircInOutEasingFunction::Interpolate(float p) const {
    if (p < 0.5f) {
        return 0.5f * (1.0f - Sqrt(1.0f - 4.0f * p * p));
    }
    return 0.5f * (Sqrt(-(2.0f * p - 3.0f) * (2.0f * p - 1.0f)) + 1.0f);
}

float EasingFunctions::ExpoInEasingFunction::Interpolate(float p) const {
    // The power alone would leave 2^-10, about 0.001, at p = 0, so the start is set to an exact 0.
    return p == 0.0f ? 0.0f : Exp2(10.0f * (p - 1.0f));
}

float EasingFunctions::ExpoOutEasingFunction::Interpolate(float p) const {
    // Without the special case the end would stop at 1 - 2^-10, about 0.999.
    return p == 1.0f ? p : 1.0f - Exp2(-10.0f * p);
}

float EasingFunctions::ExpoInOutEasingFunction::Interpolate(float p) const {
    if (p == 0.0f || p == 1.0f) {
        return p;
    }
    if (p < 0.5f) {
        return 0.5f * Exp2(20.0f * p - 10.0f);
    }
    return -0.5f * Exp2(10.0f - 20.0f * p) + 1.0f;
}

float EasingFunctions::ElasticInEasingFunction::Interpolate(float p) const {
    // kElastic is six and a half half-turns of the sine, so the sine is 1 at p = 1 and the curve
    // ends on 1 while swinging around 0 before.
    return Sin(kElastic * p) * Exp2(10.0f * (p - 1.0f));
}

float EasingFunctions::ElasticOutEasingFunction::Interpolate(float p) const {
    return Sin(-kElastic * (p + 1.0f)) * Exp2(-10.0f * p) + 1.0f;
}

float EasingFunctions::ElastinInOutEasingFunction::Interpolate(float p) const {
    // Each half stretches its part of p to 0 to 1 and halves the matching elastic curve.
    if (p < 0.5f) {
        return 0.5f * Sin(kElastic * (2.0f * p)) * Exp2(10.0f * (2.0f * p - 1.0f));
    }
    const float g = 2.0f * p - 1.0f;
    return 0.5f * (Sin(-kElastic * (g + 1.0f)) * Exp2(-10.0f * g) + 2.0f);
}

float EasingFunctions::BackInEasingFunction::Interpolate(float p) const {
    // The sine term pulls the curve below 0 first: 0.5 gives 0.125 - 0.5 = -0.375.
    return p * p * p + p * Sin(-Ease::PI * p);
}

float EasingFunctions::BackOutEasingFunction::Interpolate(float p) const {
    // With f counted back from the end this is 1 - BackIn(f), so it overshoots: 0.5 gives 1.375.
    const float f = 1.0f - p;
    return f * Sin(f * Ease::PI) - f * f * f + 1.0f;
}

float EasingFunctions::BackInOutEasingFunction::Interpolate(float p) const {
    if (p < 0.5f) {
        const float f = 2.0f * p;
        return 0.5f * (f * f * f + f * Sin(-Ease::PI * f));
    }
    const float f = 1.0f - (2.0f * p - 1.0f);
    return 0.5f * (f * Sin(f * Ease::PI) - f * f * f + 1.0f) + 0.5f;
}

float EasingFunctions::BounceInEasingFunction::Interpolate(float p) const {
    return Ease::BounceEaseIn(p);
}

float EasingFunctions::BounceOutEasingFunction::Interpolate(float p) const {
    return Ease::BounceEaseOut(p);
}

float EasingFunctions::BounceInOutEasingFunction::Interpolate(float p) const {
    return Ease::BounceEaseInOut(p);
}

}  // namespace Lumaris

/*
 * Declares the curve classes behind the common Interpolate interface, so that a tween can hold any
 * of them without knowing which formula it runs. They have no fields and Interpolate is const, so
 * one instance can serve many tweens at once. The outer class only groups the names. A new curve
 * needs its class here, its formula in the source file and an entry in Ease::Type together with
 * TYPE_COUNT and the enum list.
 */
#pragma once

#include "core/tween/IEasingFunction.h"

namespace Lumaris {

// The named easing functions, one stateless class per `Ease::Type`, each shared through `Ease`. Single
// precision throughout; comparisons with a branch point are strict, so p equal to it takes the later
// branch.
class EasingFunctions {
public:
    // Returns p unchanged, so eased and linear progress are the same.
    class LinearEasingFunction final : public IEasingFunction {
    public:
        float Interpolate(float p) const override;
    };
    class QuadInEasingFunction final : public IEasingFunction {
    public:
        float Interpolate(float p) const override;
    };
    class QuadOutEasingFunction final : public IEasingFunction {
    public:
        float Interpolate(float p) const override;
    };
    // Symmetric about the middle: the values at p and 1 - p add up to 1, as with 0.125 at 0.25 and
    // 0.875 at 0.75.
    class QuadOutInEasingFunction final : public IEasingFunction {
    public:
        float Interpolate(float p) const override;
    };
    class CubicInEasingFunction final : public IEasingFunction {
    public:
        float Interpolate(float p) const override;
    };
    class CubicOutEasingFunction final : public IEasingFunction {
    public:
        float Interpolate(float p) const override;
    };
    class CubicInOutEasingFunction final : public IEasingFunction {
    public:
        float Interpolate(float p) const override;
    };
    class QuartInEasingFunction final : public IEasingFunction {
    public:
        float Interpolate(float p) const override;
    };
    class QuartOutEasingFunction final : public IEasingFunction {
    public:
        float Interpolate(float p) const override;
    };
    class QuartInOutEasingFunction final : public IEasingFunction {
    public:
        float Interpolate(float p) const override;
    };
    class QuintInEasingFunction final : public IEasingFunction {
    public:
        float Interpolate(float p) const override;
    };
    class QuintOutEasingFunction final : public IEasingFunction {
    public:
        float Interpolate(float p) const override;
    };
    class QuintInOutEasingFunction final : public IEasingFunction {
    public:
        float Interpolate(float p) const override;
    };
    class SineInEasingFunction final : public IEasingFunction {
    public:
        float Interpolate(float p) const override;
    };
    class SineOutEasingFunction final : public IEasingFunction {
    public:
        float Interpolate(float p) const override;
    };
    class SineInOutEasingFunction final : public IEasingFunction {
    public:
        float Interpolate(float p) const override;
    };
    // Needs p no greater than 1: above that the square root gets a negative number and the result
    // is NaN.
    class CircInEasingFunction final : public IEasingFunction {
    public:
        float Interpolate(float p) const override;
    };
    // Needs p from 0 to 2, since the root is taken of (2 - p) * p; a slightly negative p already
    // gives NaN.
    class CircOutEasingFunction final : public IEasingFunction {
    public:
        float Interpolate(float p) const override;
    };
    class CircInOutEasingFunction final : public IEasingFunction {
    public:
        float Interpolate(float p) const override;
    };
    // Start and end are special cases in the Expo classes where the power of two does not reach 0
    // or 1 by itself. The comparison is exact, so a p just beside the end takes the power.
    class ExpoInEasingFunction final : public IEasingFunction {
    public:
        float Interpolate(float p) const override;
    };
    class ExpoOutEasingFunction final : public IEasingFunction {
    public:
        float Interpolate(float p) const override;
    };
    class ExpoInOutEasingFunction final : public IEasingFunction {
    public:
        float Interpolate(float p) const override;
    };
    // The Elastic curves leave the range 0 to 1 on their way, so the code that uses the result
    // must accept values outside it.
    class ElasticInEasingFunction final : public IEasingFunction {
    public:
        float Interpolate(float p) const override;
    };
    class ElasticOutEasingFunction final : public IEasingFunction {
    public:
        float Interpolate(float p) const override;
    };
    class ElastinInOutEasingFunction final : public IEasingFunction {
    public:
        float Interpolate(float p) const override;
    };
    // Goes below 0 before it rises; BackOut goes above 1 before it settles, and BackInOut does
    // both at half the size.
    class BackInEasingFunction final : public IEasingFunction {
    public:
        float Interpolate(float p) const override;
    };
    class BackOutEasingFunction final : public IEasingFunction {
    public:
        float Interpolate(float p) const override;
    };
    class BackInOutEasingFunction final : public IEasingFunction {
    public:
        float Interpolate(float p) const override;
    };
    // The Bounce classes hold no formula of their own and forward to the static functions in Ease,
    // which can also be called directly.
    class BounceInEasingFunction final : public IEasingFunction {
    public:
        float Interpolate(float p) const override;
    };
    class BounceOutEasingFunction final : public IEasingFunction {
    public:
        float Interpolate(float p) const override;
    };
    class BounceInOutEasingFunction final : public IEasingFunction {
    public:
        float Interpolate(float p) const override;
    };
};

}  // namespace Lumaris

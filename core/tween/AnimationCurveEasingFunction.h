#pragma once

#include "core/tween/IEasingFunction.h"
#include "engine/math/AnimationCurve.h"

namespace Lumaris {

// Eases along a curve given at run time; the curve's whole time span maps onto progress 0 to 1.
class AnimationCurveEasingFunction : public IEasingFunction {
public:
    explicit AnimationCurveEasingFunction(Engine::AnimationCurve easingCurve);

    float Interpolate(float p) const override;

private:
    Engine::AnimationCurve easingCurve;
    float totalEasingTime = 0.0f;
};

}  // namespace Lumaris

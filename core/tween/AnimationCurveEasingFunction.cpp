/*
 * Samples a curve by progress: with the last key at time 2, progress 0.5 reads the curve at time
 * 1.
 */
#include "core/tween/AnimationCurveEasingFunction.h"

namespace Lumaris {

// The time is read from the member, not the moved-from parameter, so easingCurve must stay
// declared before totalEasingTime.
AnimationCurveEasingFunction::AnimationCurveEasingFunction(Engine::AnimationCurve curve)
    : easingCurve(std::move(curve)),
      totalEasingTime(easingCurve.length() > 0 ? easingCurve.keys().back().time : 0.0f) {}

float AnimationCurveEasingFunction::Interpolate(float p) const {
    return easingCurve.Evaluate(p * totalEasingTime);
}

}  // namespace Lumaris

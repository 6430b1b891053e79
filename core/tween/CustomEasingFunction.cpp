/*
 * Samples a named curve by progress scaled to its last key's time; until Init has run that time is
 * 0, so any finite progress reads the curve at time 0.
 */
#include "core/tween/CustomEasingFunction.h"

namespace Lumaris {

CustomEasingFunction::CustomEasingFunction(std::string functionName, Engine::AnimationCurve curve)
    : name(std::move(functionName)), easingCurve(std::move(curve)) {}

// Must run after the curve is set or loaded, because the total time is not among the reflected
// fields. A curve without keys gives 0.
void CustomEasingFunction::Init() {
    totalEasingTime = easingCurve.length() > 0 ? easingCurve.keys().back().time : 0.0f;
}

float CustomEasingFunction::Interpolate(float p) const {
    return easingCurve.Evaluate(p * totalEasingTime);
}

}  // namespace Lumaris

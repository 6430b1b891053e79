/*
 * Connects the tween behaviour base to a transform's Euler angles: it reads and writes them and
 * starts a DORotate tween to endValue over duration.
 */
#include "presentation/tween/RotateTweenBehavior.h"

#include "core/tween/TransformTweenCases.h"

namespace Lumaris {

Engine::Vector3 RotateTweenBehavior::TargetValue() {
    return TargetComponent()->eulerAngles();
}

void RotateTweenBehavior::SetTargetValue(const Engine::Vector3& value) {
    TargetComponent()->SetEulerAngles(value);
}

TweenCaseHandle RotateTweenBehavior::CreateTween() {
    return TransformTweenCases::DORotate(TargetComponent(), endValue, duration);
}

}  // namespace Lumaris

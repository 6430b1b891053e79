/*
 * Reads and writes the local scale of the target transform, and starts a DOScale tween to endValue
 * over duration when CreateTween is called.
 */
#include "presentation/tween/ScaleTweenBehavior.h"

#include "core/tween/TransformTweenCases.h"

namespace Lumaris {

Engine::Vector3 ScaleTweenBehavior::TargetValue() {
    return TargetComponent()->localScale();
}

void ScaleTweenBehavior::SetTargetValue(const Engine::Vector3& value) {
    TargetComponent()->SetLocalScale(value);
}

TweenCaseHandle ScaleTweenBehavior::CreateTween() {
    return TransformTweenCases::DOScale(TargetComponent(), endValue, duration);
}

}  // namespace Lumaris

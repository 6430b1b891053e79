/*
 * Reads, writes and tweens the rect's anchored position, z included, through TargetComponent().
 */
#include "presentation/tween/AnchoredPositionTweenBehavior.h"

#include "presentation/tween/RectTransformTweenCases.h"

namespace Lumaris {

Engine::Vector3 AnchoredPositionTweenBehavior::TargetValue() {
    return TargetComponent()->anchoredPosition3D();
}

void AnchoredPositionTweenBehavior::SetTargetValue(const Engine::Vector3& value) {
    TargetComponent()->SetAnchoredPosition3D(value);
}

TweenCaseHandle AnchoredPositionTweenBehavior::CreateTween() {
    // Starts without delay, runs on scaled rather than unscaled time and steps once per frame.
    return RectTransformTweenCases::DOAnchoredPosition(TargetComponent(), endValue, duration, 0.0f, false,
                                                       UpdateMethod::PerFrame);
}

}  // namespace Lumaris

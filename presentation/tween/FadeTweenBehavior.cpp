/*
 * Routes the base's reads, writes and tween creation to the canvas group's alpha.
 */
#include "presentation/tween/FadeTweenBehavior.h"

#include "presentation/tween/UITweenCases.h"

namespace Lumaris {

float FadeTweenBehavior::TargetValue() {
    return TargetComponent()->alpha();
}

void FadeTweenBehavior::SetTargetValue(const float& value) {
    TargetComponent()->SetAlpha(value);
}

TweenCaseHandle FadeTweenBehavior::CreateTween() {
    // Only target, end value and duration are given; the rest is left to DOFade.
    return UITweenCases::DOFade(TargetComponent(), endValue, duration);
}

}  // namespace Lumaris

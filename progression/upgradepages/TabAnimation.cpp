/*
 * Moves a rectangle's anchored position along a tween whose two ends trade places at each
 * completion, so one case covers both directions.
 */
#include "progression/upgradepages/TabAnimation.h"

#include <utility>

#include "presentation/tween/ComponentValueCase.h"

namespace Lumaris::Ironpact {

TabAnimation::TabAnimation(Engine::RectTransform* rect, const Engine::Vector2& result)
    : TweenCaseFunction(rect, result) {
    if (rect) {
        startValue = rect->anchoredPosition();
    }
}

void TabAnimation::Invoke(float) {
    Place(TweenLerp::Lerp(startValue, resultValue, EasedState()));
    if (isCompleted) {
        // With ends 0 and 10, the next pass runs from 10 back to 0, and state must restart at zero
        // for it.
        std::swap(startValue, resultValue);
        state = 0.0f;
        isCompleted = false;
    }
}

void TabAnimation::DefaultComplete() {
    Place(resultValue);
}

void TabAnimation::Place(const Engine::Vector2& position) const {
    if (Engine::RectTransform* rect = Target()) {
        rect->SetAnchoredPosition(position);
    }
}

}  // namespace Lumaris::Ironpact

#include "progression/upgradepages/TabAnimation.h"

#include <utility>

namespace Lumaris::Ironpact {

TabAnimation::TabAnimation(Engine::RectTransform* rect, Engine::Vector2 result)
    : TweenCaseFunction(rect, result) {
    if (rect) {
        startValue = rect->anchoredPosition();
    }
}

void TabAnimation::Invoke(float /*deltaTime*/) {
    Engine::RectTransform* rect = Target();
    if (!rect) {
        return;
    }
    rect->SetAnchoredPosition(startValue + (resultValue - startValue) * EasedState());
    if (isCompleted) {
        std::swap(startValue, resultValue);
        state = 0.0f;
        isCompleted = false;
    }
}

void TabAnimation::DefaultComplete() {
    if (Engine::RectTransform* rect = Target()) {
        rect->SetAnchoredPosition(resultValue);
    }
}

}  // namespace Lumaris::Ironpact

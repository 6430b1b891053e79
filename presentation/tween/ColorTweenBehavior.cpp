/*
 * Connects TweenBehavior to a graphic's colour, alpha included.
 */
#include "presentation/tween/ColorTweenBehavior.h"

#include "presentation/tween/GraphicTweenCases.h"

namespace Lumaris {

Engine::Color ColorTweenBehavior::TargetValue() {
    return TargetComponent()->color();
}

void ColorTweenBehavior::SetTargetValue(const Engine::Color& value) {
    TargetComponent()->SetColor(value);
}

TweenCaseHandle ColorTweenBehavior::CreateTween() {
    // Delay, time mode and update method keep DOColor's defaults: none, scaled and per frame.
    return GraphicTweenCases::DOColor(TargetComponent(), endValue, duration);
}

}  // namespace Lumaris

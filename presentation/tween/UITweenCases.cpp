/*
 * Starts tweens of a canvas group's alpha and a layout element's preferred height. Each function
 * chooses the case class and forwards its arguments to the shared starter, which is given the end
 * value last.
 */
#include "presentation/tween/UITweenCases.h"

namespace Lumaris {

TweenHandle<UITweenCases::CanvasGroupFade> UITweenCases::DOFade(Engine::CanvasGroup* canvasGroup,
                                                                float resultValue, float time, float delay,
                                                                bool unscaledTime, UpdateMethod tweenType) {
    return TweenCaseStart::Start<CanvasGroupFade>(canvasGroup, time, delay, unscaledTime, tweenType,
                                                  resultValue);
}

TweenHandle<UITweenCases::LayoutElementPrefferedHeight> UITweenCases::DOPreferredHeight(
    Engine::LayoutElement* layoutElement, float resultValue, float time, float delay, bool unscaledTime,
    UpdateMethod tweenType) {
    // The height is an absolute end value in the layout element's own units, not a change to its
    // present height.
    return TweenCaseStart::Start<LayoutElementPrefferedHeight>(layoutElement, time, delay, unscaledTime,
                                                               tweenType, resultValue);
}

}  // namespace Lumaris

/*
 * Starts colour and alpha tweens on a graphic by passing the arguments on to TweenCaseStart::Start
 * in that function's order, with the result last.
 */
#include "presentation/tween/GraphicTweenCases.h"

namespace Lumaris {

TweenHandle<GraphicTweenCases::GraphicColor> GraphicTweenCases::DOColor(Engine::Graphic* graphic,
                                                                        const Engine::Color& resultValue,
                                                                        float time, float delay,
                                                                        bool unscaledTime,
                                                                        UpdateMethod tweenType) {
    // A null graphic gives an empty handle here and no case is made.
    return TweenCaseStart::Start<GraphicColor>(graphic, time, delay, unscaledTime, tweenType, resultValue);
}

TweenHandle<GraphicTweenCases::Fade> GraphicTweenCases::DOFade(Engine::Graphic* graphic, float resultValue,
                                                               float time, float delay, bool unscaledTime,
                                                               UpdateMethod tweenType) {
    // The Fade constructor takes a float, the alpha alone, not a colour.
    return TweenCaseStart::Start<Fade>(graphic, time, delay, unscaledTime, tweenType, resultValue);
}

}  // namespace Lumaris

/*
 * Starts colour and alpha tweens on a sprite renderer by naming the case type and handing the rest
 * to the shared starter. The timing arguments go in one fixed order, and the end value comes last.
 */
#include "presentation/tween/SpriteRendererTweenCases.h"

namespace Lumaris {

TweenHandle<SpriteRendererTweenCases::ColorChange> SpriteRendererTweenCases::DOColor(
    Engine::SpriteRenderer* sprite, const Engine::Color& resultValue, float time, float delay,
    bool unscaledTime, UpdateMethod tweenType) {
    return TweenCaseStart::Start<ColorChange>(sprite, time, delay, unscaledTime, tweenType, resultValue);
}

TweenHandle<SpriteRendererTweenCases::Fade> SpriteRendererTweenCases::DOFade(Engine::SpriteRenderer* sprite,
                                                                             float resultValue, float time,
                                                                             float delay, bool unscaledTime,
                                                                             UpdateMethod tweenType) {
    // The end value is a single alpha here, not a colour, as Fade works on a float.
    return TweenCaseStart::Start<Fade>(sprite, time, delay, unscaledTime, tweenType, resultValue);
}

}  // namespace Lumaris

/*
 * Starts the font size, fade and colour tweens for texts. Each function picks the case class that
 * fits its component and property, then passes the timing and the end value on to the shared
 * starter. No state is kept here; the returned handle is the caller's hold on the tween.
 */
#include "presentation/tween/TextTweenCases.h"

namespace Lumaris {

// The pointer type selects between the two DOFontSize overloads, so a bare nullptr argument would
// be ambiguous and not compile.
TweenHandle<TextTweenCases::TextFontSize> TextTweenCases::DOFontSize(Engine::Text* text, int resultValue,
                                                                     float time, float delay,
                                                                     bool unscaledTime,
                                                                     UpdateMethod tweenType) {
    return TweenCaseStart::Start<TextFontSize>(text, time, delay, unscaledTime, tweenType, resultValue);
}

TweenHandle<TextTweenCases::TextMeshFontSize> TextTweenCases::DOFontSize(Engine::TextMesh* text,
                                                                         int resultValue, float time,
                                                                         float delay, bool unscaledTime,
                                                                         UpdateMethod tweenType) {
    // Needs its own case class because a text mesh exposes its size as a field, while the UI text
    // goes through methods.
    return TweenCaseStart::Start<TextMeshFontSize>(text, time, delay, unscaledTime, tweenType, resultValue);
}

TweenHandle<TextTweenCases::TextMeshFade> TextTweenCases::DOFade(Engine::TextMesh* text, float resultValue,
                                                                 float time, float delay, bool unscaledTime,
                                                                 UpdateMethod tweenType) {
    // The end value is an alpha, so red, green and blue are not part of this tween.
    return TweenCaseStart::Start<TextMeshFade>(text, time, delay, unscaledTime, tweenType, resultValue);
}

TweenHandle<TextTweenCases::TextMeshColor> TextTweenCases::DOColor(Engine::TextMesh* text,
                                                                   const Engine::Color& resultValue,
                                                                   float time, float delay, bool unscaledTime,
                                                                   UpdateMethod tweenType) {
    return TweenCaseStart::Start<TextMeshColor>(text, time, delay, unscaledTime, tweenType, resultValue);
}

}  // namespace Lumaris

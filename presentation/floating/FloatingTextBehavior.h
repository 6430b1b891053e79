/*
 * Declares a pooled text whose motion is set by the public fields and run by two tween handles.
 * Activate starts a run; the handles let a later Activate or Reset stop it.
 */
#pragma once

#include <functional>

#include "core/tween/Ease.h"
#include "core/tween/TweenHandle.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Types.h"
#include "presentation/floating/FloatingTextBaseBehavior.h"

namespace Lumaris {

// Pops up from nothing to its scale, rises by `offset` and goes back to its pool ("Stars").
class FloatingTextBehavior : public FloatingTextBaseBehavior {
public:
    Engine::Vector3 offset{0.0f, 1.5f, 0.0f};
    float time = 1.0f;
    Ease::Type easing = Ease::Type::SineOut;
    // Shorter than `time`, so by default the text is at full scale after 0.3 s and keeps rising
    // until 1 s.
    float scaleTime = 0.3f;
    Engine::AnimationCurve scaleAnimationCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

    void Awake() override;
    void Activate(const std::string& text, float scaleMultiplier, const Engine::Color& color) override;
    // Keeps the label's present colour and leaves running tweens alone.
    void SetText(const std::string& text) { ShowText(text, textRef ? textRef->color : Engine::Color::white); }
    // Call it after Activate: with no active move the callback is dropped.
    void AddOnTimeReached(float t, std::function<void()> callback);
    // Stops the tweens where they are, without hiding the object or restoring its scale.
    void Reset();

private:
    Engine::Vector3 defaultScale{1.0f};
    TweenCaseHandle scaleTween;
    TweenCaseHandle moveTween;
};

IRONPACT_REFLECT_DERIVED(FloatingTextBehavior, FloatingTextBaseBehavior, offset, time, easing, scaleTime,
                         scaleAnimationCurve)

}  // namespace Lumaris

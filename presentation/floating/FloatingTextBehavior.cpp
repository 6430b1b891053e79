/*
 * Animates a floating text with two tweens that start together: one grows the scale from zero, the
 * other moves the object by an offset. The end of the move hides the object and raises the
 * completion event.
 */
#include "presentation/floating/FloatingTextBehavior.h"

#include "core/tween/TransformTweenCases.h"
#include "engine/scene/GameObject.h"

namespace Lumaris {

void FloatingTextBehavior::Awake() {
    FloatingTextBaseBehavior::Awake();
    // Read before Activate sets the scale to zero, so each reuse grows back to the template's own
    // scale.
    defaultScale = transform()->localScale();
}

void FloatingTextBehavior::Activate(const std::string& text, float scaleMultiplier,
                                    const Engine::Color& color) {
    ShowText(text, color);
    transform()->SetLocalScale(Engine::Vector3(0.0f));
    // A reused object may still have tweens running; an old move would otherwise hide the new text
    // early.
    scaleTween.KillActive();
    moveTween.KillActive();
    scaleTween = TransformTweenCases::DOScale(this, defaultScale * scaleMultiplier, scaleTime)
                     .SetCurveEasing(scaleAnimationCurve);
    // The end point is taken from the current position, so the object must be placed first: from y
    // = 2 the default offset ends at 3.5.
    moveTween = TransformTweenCases::DOMove(this, transform()->position() + offset, time)
                    .SetEasing(easing)
                    .OnComplete([this] {
                        gameObject()->SetActive(false);
                        InvokeCompleteEvent();
                    });
}

void FloatingTextBehavior::AddOnTimeReached(float t, std::function<void()> callback) {
    if (moveTween.ExistsAndActive()) {
        moveTween.OnTimeReached(t, std::move(callback));
    }
}

void FloatingTextBehavior::Reset() {
    scaleTween.KillActive();
    moveTween.KillActive();
}

}  // namespace Lumaris

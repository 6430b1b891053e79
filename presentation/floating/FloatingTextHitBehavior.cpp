/*
 * Plays a hit text in stages: a short hold tilted and enlarged, a turn to upright while the scale
 * settles, then a second hold before hiding. Each stage starts the next through a callback, and
 * with the default times a run takes about 0.7 s (0.1 + 0.3 + 0.3).
 */
#include "presentation/floating/FloatingTextHitBehavior.h"

#include "core/tween/TransformTweenCases.h"
#include "core/tween/Tween.h"
#include "engine/math/Quaternions.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"

namespace Lumaris {

void FloatingTextHitBehavior::Awake() {
    FloatingTextBaseBehavior::Awake();
    defaultScale = transform()->localScale();
}

void FloatingTextHitBehavior::Activate(const std::string& text, float scaleMultiplier,
                                       const Engine::Color& color) {
    ShowText(text, color);
    // The multiplier affects the starting size alone: with a default scale of 1 and a multiplier
    // of 2 the text starts at 3.2 and settles at 1.
    transform()->SetLocalScale(defaultScale * (startScale * scaleMultiplier));
    // An even chance of leaning to either side.
    const float tilt = Engine::Random::value() >= 0.5f ? 18.0f : -18.0f;
    transform()->SetLocalEulerAngles({70.0f, 0.0f, tilt});
    // All three handles are stopped so that no stage of an earlier run can hide the reused object.
    delayTween.KillActive();
    rotateTween.KillActive();
    scaleTween.KillActive();
    // Delayed calls are not bound to an object: each step checks that the text still exists.
    const Engine::Ref<FloatingTextHitBehavior> self = this;
    delayTween = Tween::DelayedCall(delay, [this, self] {
        if (!self) {
            return;
        }
        rotateTween =
            TransformTweenCases::DOLocalRotate(this, Engine::Quaternions::Euler(70.0f, 0.0f, 0.0f), time)
                .SetEasing(easing)
                .OnComplete([this, self] {
                    // The same handle now holds the second wait, so one KillActive covers
                    // whichever wait is pending.
                    delayTween = Tween::DelayedCall(disableDelay, [this, self] {
                        if (!self) {
                            return;
                        }
                        gameObject()->SetActive(false);
                        InvokeCompleteEvent();
                    });
                });
        scaleTween = TransformTweenCases::DOScale(this, defaultScale, scaleTime).SetEasing(scaleEasing);
    });
}

}  // namespace Lumaris

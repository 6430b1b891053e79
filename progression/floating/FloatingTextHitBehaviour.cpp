/*
 * Plays a hit number in three timed phases: Activate shows it tilted and enlarged, Settle
 * straightens and shrinks it after a delay, and a last delay switches the object off. With the
 * default times the number lives for 0.1 + 0.3 + 0.3 = 0.7 seconds.
 */
#include "progression/floating/FloatingTextHitBehaviour.h"

#include "core/tween/TransformTweenCases.h"
#include "core/tween/Tween.h"
#include "engine/math/Quaternions.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"

namespace Lumaris {

void FloatingTextHitBehaviour::Awake() {
    FloatingTextBaseBehavior::Awake();
    defaultScale = transform()->localScale();
}

void FloatingTextHitBehaviour::Activate(const std::string& text, float scaleMultiplier,
                                        const Engine::Color&) {
    if (Engine::TextMesh* label = textRef.Get()) {
        label->text = text;
    }
    const float random = Engine::Random::value();
    // With an authored scale of 1, a scale of 1.2 and a multiplier of 1, the number starts at
    // 1.44. The multiplier affects only this start, as Settle always ends at defaultScale.
    transform()->SetLocalScale(defaultScale * scale * scale * scaleMultiplier);
    // The lean is to either side with even chance. Settle keeps the 70 degrees and turns only the
    // 18 back to zero.
    transform()->SetLocalEulerAngles({70.0f, 0.0f, random < 0.5f ? -18.0f : 18.0f});
    delayTween.KillActive();
    rotateTween.KillActive();
    scaleTween.KillActive();
    // Delayed calls are bound to no object: each one checks that the text still exists.
    const Engine::Ref<FloatingTextHitBehaviour> self = this;
    delayTween = Tween::DelayedCall(delay, [self] {
        if (self) {
            self->Settle();
        }
    });
}

void FloatingTextHitBehaviour::Settle() {
    const Engine::Ref<FloatingTextHitBehaviour> self = this;
    rotateTween =
        TransformTweenCases::DOLocalRotate(this, Engine::Quaternions::Euler(70.0f, 0.0f, 0.0f), time)
            .SetEasing(easing)
            .OnComplete([this, self] {
                // The opening delay has run out by now, so its handle is reused for the closing
                // one; the kill in Activate thus covers whichever of the two is pending.
                delayTween = Tween::DelayedCall(disableDelay, [self] {
                    if (self) {
                        self->gameObject()->SetActive(false);
                    }
                });
            });
    scaleTween = TransformTweenCases::DOScale(this, defaultScale, scaleTime).SetEasing(scaleEasing);
}

}  // namespace Lumaris

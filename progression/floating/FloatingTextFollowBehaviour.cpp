/*
 * Plays a world text that grows from nothing while it rises, then switches its object off. Awake
 * records the authored scale, and each Activate restarts both tweens from the object's current
 * position, so the text has to be placed before it is activated.
 */
#include "progression/floating/FloatingTextFollowBehaviour.h"

#include "core/tween/TransformTweenCases.h"
#include "engine/scene/GameObject.h"

namespace Lumaris {

void FloatingTextFollowBehaviour::Awake() {
    FloatingTextBaseBehavior::Awake();
    // A template that leaves floatingText unset uses the base class's label.
    if (!floatingText) {
        floatingText = textRef;
    }
    // Has to be read before the first Activate, which sets the scale to zero.
    defaultScale = transform()->localScale();
}

void FloatingTextFollowBehaviour::Activate(const std::string& text, float scaleMultiplier,
                                           const Engine::Color&) {
    if (Engine::TextMesh* label = floatingText.Get()) {
        label->text = text;
    }
    scaleTween.KillActive();
    moveTween.KillActive();
    transform()->SetLocalScale(Engine::Vector3(0.0f));
    scaleTween =
        TransformTweenCases::DOScale(this, defaultScale * scaleMultiplier, scaleTime).SetEasing(scaleEasing);
    moveTween = TransformTweenCases::DOMove(this, transform()->position() + offset, time)
                    .SetEasing(easing)
                    .OnComplete([this] { gameObject()->SetActive(false); });
}

}  // namespace Lumaris

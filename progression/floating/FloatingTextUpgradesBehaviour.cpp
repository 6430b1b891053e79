/*
 * Plays an upgrade's text on two levels that do not disturb each other: the container inside the
 * object scales, rises and fades, while LateUpdate can move the object itself along with a target.
 * Activate restarts everything and the end of the rise calls Finish, which hides and detaches the
 * object.
 */
#include "progression/floating/FloatingTextUpgradesBehaviour.h"

#include "core/tween/TransformTweenCases.h"
#include "engine/scene/GameObject.h"
#include "presentation/tween/UITweenCases.h"

namespace Lumaris {

void FloatingTextUpgradesBehaviour::Activate(const std::string& text, float scaleMultiplier,
                                             const Engine::Color&) {
    // Drops the pin of an earlier use, so FixToTarget has to be called after Activate to have an
    // effect.
    fixToTarget = false;
    if (Engine::Text* label = floatingText.Get()) {
        label->SetText(text);
    }
    Engine::Transform* container = containerTransform.Get();
    if (!container) {
        return;  // nothing to animate
    }
    scaleTween.KillActive();
    fadeTween.KillActive();
    moveTween.KillActive();
    if (Engine::CanvasGroup* group = containerCanvasGroup.Get()) {
        // The previous run left the group faded out, so it is made opaque again before the new
        // fade.
        group->SetAlpha(1.0f);
        fadeTween = UITweenCases::DOFade(group, 0.0f, fadeTime).SetEasing(fadeEasing);
    }
    container->SetLocalScale(Engine::Vector3(0.0f));
    // The end scale is the multiplier itself on every axis; the container's authored scale is not
    // used.
    scaleTween = TransformTweenCases::DOScale(container, Engine::Vector3(1.0f) * scaleMultiplier, scaleTime)
                     .SetCurveEasing(scaleAnimationCurve);
    container->SetLocalPosition(Engine::Vector3(0.0f));
    moveTween = TransformTweenCases::DOLocalMove(container, offset, time)
                    .SetEasing(easing)
                    .OnComplete(this, &FloatingTextUpgradesBehaviour::Finish);
}

// Runs when the move ends, so time sets how long the text stays; a longer fadeTime would be cut
// short.
void FloatingTextUpgradesBehaviour::Finish() {
    gameObject()->SetActive(false);
    transform()->SetParent(nullptr);
}

// Activate never touches the colours, so what is set here lasts until the next call.
void FloatingTextUpgradesBehaviour::SetIconAndColor(std::shared_ptr<Engine::Sprite> icon,
                                                    const Engine::Color& color) {
    if (Engine::Image* image = iconImage.Get()) {
        image->SetSprite(std::move(icon));
        image->SetColor(color);
    }
    if (Engine::Text* label = floatingText.Get()) {
        label->SetColor(color);
    }
}

void FloatingTextUpgradesBehaviour::FixToTarget(Engine::Transform* target,
                                                const Engine::Vector3& offsetFromTarget) {
    targetOffset = offsetFromTarget;
    fixToTarget = true;
    targetTransform = target;
}

void FloatingTextUpgradesBehaviour::LateUpdate() {
    // When the target no longer exists the text stays where it was last placed and finishes its
    // animation there.
    if (fixToTarget && targetTransform) {
        transform()->SetPosition(targetTransform->position() + targetOffset);
    }
}

}  // namespace Lumaris

/*
 * Animates a UI text by scaling, moving and fading an inner container, while the root object can
 * follow a target. Because the two motions act on different transforms, they add up. After
 * Activate, callers can set the icon and colour or attach a target.
 */
#include "presentation/floating/FloatingTextUpgradesBehavior.h"

#include "core/tween/TransformTweenCases.h"
#include "core/tween/Tween.h"
#include "engine/scene/GameObject.h"

namespace Lumaris {

// Writes to a UI label in place of the base class's TextMesh.
void FloatingTextUpgradesBehavior::ShowText(const std::string& text, const Engine::Color& color) {
    if (Engine::Text* label = floatingText.Get()) {
        label->SetText(text);
        label->SetColor(color);
    }
}

void FloatingTextUpgradesBehavior::Activate(const std::string& text, float scaleMultiplier,
                                            const Engine::Color& color) {
    // Drops the target of an earlier use, so FixToTarget has to be called after Activate.
    fixToTarget = false;
    ShowText(text, color);
    Engine::Transform* container = containerTransform.Get();
    // With nothing to animate, the end is reported at once and the object stays active.
    if (!container) {
        InvokeCompleteEvent();
        return;
    }
    scaleTween.KillActive();
    fadeTween.KillActive();
    moveTween.KillActive();
    const Engine::Ref<Engine::CanvasGroup> group = containerCanvasGroup;
    if (group) {
        // An earlier run may have left the group at zero alpha.
        group->SetAlpha(1.0f);
        // The group is captured as a Ref and tested at each step because it may be gone before the
        // fade ends.
        fadeTween = Tween::DoFloat(1.0f, 0.0f, fadeTime, [group](float alpha) {
                        if (group) {
                            group->SetAlpha(alpha);
                        }
                    }).SetEasing(fadeEasing);
    }
    container->SetLocalScale(Engine::Vector3(0.0f));
    // The multiplier is the final scale itself, not a factor on a stored scale.
    scaleTween = TransformTweenCases::DOScale(container, scaleMultiplier, scaleTime)
                     .SetCurveEasing(scaleAnimationCurve);
    container->SetLocalPosition(Engine::Vector3(0.0f));
    moveTween =
        TransformTweenCases::DOLocalMove(container, offset, time).SetEasing(easing).OnComplete([this] {
            gameObject()->SetActive(false);
            // Detaches the hidden object from the parent it was given for this run.
            transform()->SetParent(nullptr);
            InvokeCompleteEvent();
        });
}

// Called after Activate, this colour replaces the one ShowText gave the label.
void FloatingTextUpgradesBehavior::SetIconAndColor(std::shared_ptr<Engine::Sprite> icon,
                                                   const Engine::Color& color) {
    if (Engine::Image* image = iconImage.Get()) {
        image->SetSprite(std::move(icon));
        image->SetColor(color);
    }
    if (Engine::Text* label = floatingText.Get()) {
        label->SetColor(color);
    }
}

void FloatingTextUpgradesBehavior::FixToTarget(Engine::Transform* target,
                                               const Engine::Vector3& offsetFromTarget) {
    targetTransform = target;
    targetOffset = offsetFromTarget;
    fixToTarget = true;
}

void FloatingTextUpgradesBehavior::LateUpdate() {
    if (fixToTarget && targetTransform) {
        // Moves the root, so the container's own rise by `offset` stays visible on top of the
        // following.
        transform()->SetPosition(targetTransform->position() + targetOffset);
    }
}

}  // namespace Lumaris

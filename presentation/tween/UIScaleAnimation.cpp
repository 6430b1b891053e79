/*
 * Shows and hides an element by a two-part scale tween that passes through an overshoot size. Both
 * directions check the transform, stop the tween in progress, and then either set the final scale
 * directly or start a new push. The completion callback runs in each of these cases: at once for a
 * missing transform or an immediate change, otherwise through the tween.
 */
#include "presentation/tween/UIScaleAnimation.h"

#include "core/tween/TransformTweenCases.h"
#include "engine/platform/Debug.h"

namespace Lumaris {
namespace {

void Run(const std::function<void()>& callback) {
    if (callback) {
        callback();
    }
}

}  // namespace

UIScaleAnimation::UIScaleAnimation(Engine::Transform* target) : transform(target) {}

UIScaleAnimation::UIScaleAnimation(Engine::GameObject* gameObject)
    : transform(gameObject ? gameObject->transform() : nullptr) {}

// Any component will do, as only its transform is kept.
UIScaleAnimation::UIScaleAnimation(Engine::Component* component)
    : transform(component ? component->transform() : nullptr) {}

bool UIScaleAnimation::CheckTransform(const std::function<void()>& onCompleted) const {
    if (transform) {
        return true;
    }
    Engine::Debug::LogError(
        "Transform value cannot be null. Please ensure it is assigned in the Inspector or passed through the "
        "constructor.");
    // Run here because the caller returns straight after a false result.
    Run(onCompleted);
    return false;
}

void UIScaleAnimation::Show(float scaleMultiplier, float duration, float delay, bool immediately,
                            std::function<void()> onCompleted) {
    if (!CheckTransform(onCompleted)) {
        return;
    }
    // Two live tweens would both write the same scale.
    scaleTweenCase.KillActive();
    Engine::Transform* target = transform.Get();
    if (immediately) {
        target->SetLocalScale(Engine::Vector3(1.0f));
        Run(onCompleted);
        return;
    }
    // Applied before the delay starts, so the element is collapsed while it waits.
    target->SetLocalScale(Engine::Vector3(0.0f));
    // The rise takes 64% of the time and the settling 36%: with duration 0.5 and multiplier 1.1,
    // 0.32 up to 1.1, then 0.18 down to 1.
    scaleTweenCase = TransformTweenCases::DOPushScale(
        target, Engine::Vector3(1.0f) * scaleMultiplier, Engine::Vector3(1.0f), duration * 0.64f,
        duration * 0.36f, Ease::Type::CubicOut, Ease::Type::CubicIn, delay);
    if (onCompleted) {
        scaleTweenCase.OnComplete(std::move(onCompleted));
    }
}

void UIScaleAnimation::Hide(float scaleMultiplier, float duration, float delay, bool immediately,
                            std::function<void()> onCompleted) {
    if (!CheckTransform(onCompleted)) {
        return;
    }
    scaleTweenCase.KillActive();
    Engine::Transform* target = transform.Get();
    if (immediately) {
        target->SetLocalScale(Engine::Vector3(0.0f));
        Run(onCompleted);
        return;
    }
    // The split is reversed, with 0.18 of 0.5 to swell and 0.32 to shrink. No start scale is set,
    // so hiding midway through Show goes on from the size reached.
    scaleTweenCase = TransformTweenCases::DOPushScale(
        target, Engine::Vector3(1.0f) * scaleMultiplier, Engine::Vector3(0.0f), duration * 0.36f,
        duration * 0.64f, Ease::Type::CubicOut, Ease::Type::CubicIn, delay);
    if (onCompleted) {
        scaleTweenCase.OnComplete(std::move(onCompleted));
    }
}

}  // namespace Lumaris

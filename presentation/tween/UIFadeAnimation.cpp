/*
 * Fades a canvas group between alpha 0 and 1. The constructors all lead to one that finds or adds
 * the group, and Show and Hide both go through Fade with opposite ends. One handle holds the
 * current fade, so a new call replaces the one before it.
 */
#include "presentation/tween/UIFadeAnimation.h"

#include "engine/platform/Debug.h"
#include "presentation/tween/UITweenCases.h"

namespace Lumaris {
namespace {

// Gives null for a null object; Fade then logs the error and skips the animation.
Engine::CanvasGroup* GroupOf(Engine::GameObject* gameObject) {
    if (!gameObject) {
        return nullptr;
    }
    Engine::CanvasGroup* group = gameObject->GetComponent<Engine::CanvasGroup>();
    return group ? group : gameObject->AddComponent<Engine::CanvasGroup>();
}

}  // namespace

UIFadeAnimation::UIFadeAnimation(Engine::GameObject* gameObject) : fadeCanvasGroup(GroupOf(gameObject)) {}

UIFadeAnimation::UIFadeAnimation(Engine::Transform* transform)
    : UIFadeAnimation(transform ? transform->gameObject() : nullptr) {}

UIFadeAnimation::UIFadeAnimation(Engine::Graphic* graphic)
    : UIFadeAnimation(graphic ? graphic->gameObject() : nullptr) {}

UIFadeAnimation::UIFadeAnimation(Engine::Behaviour* behaviour)
    : UIFadeAnimation(behaviour ? behaviour->gameObject() : nullptr) {}

void UIFadeAnimation::Show(float duration, float delay, bool immediately, std::function<void()> onCompleted) {
    Fade(0.0f, 1.0f, duration, delay, immediately, std::move(onCompleted));
}

void UIFadeAnimation::Hide(float duration, float delay, bool immediately, std::function<void()> onCompleted) {
    Fade(1.0f, 0.0f, duration, delay, immediately, std::move(onCompleted));
}

void UIFadeAnimation::Fade(float from, float to, float duration, float delay, bool immediately,
                           std::function<void()> onCompleted) {
    Engine::CanvasGroup* group = fadeCanvasGroup.Get();
    if (!group) {
        Engine::Debug::LogError(
            "CanvasGroup value cannot be null. Please ensure it is assigned in the Inspector or passed "
            "through the "
            "constructor.");
        // The callback still runs without a group, so a caller waiting on it is not left hanging.
        if (onCompleted) {
            onCompleted();
        }
        return;
    }
    // Stopped first, or the old fade would go on writing alpha against the new value.
    fadeTweenCase.KillActive();
    if (immediately) {
        group->SetAlpha(to);
        // Runs before this call returns, not in a later tween pass.
        if (onCompleted) {
            onCompleted();
        }
        return;
    }
    // Set at once, even when there is a delay, and whatever the alpha was: Show on a group at 0.7
    // drops it to 0 first.
    group->SetAlpha(from);
    fadeTweenCase = UITweenCases::DOFade(group, to, duration, delay, true);
    if (onCompleted) {
        fadeTweenCase.OnComplete(std::move(onCompleted));
    }
}

}  // namespace Lumaris

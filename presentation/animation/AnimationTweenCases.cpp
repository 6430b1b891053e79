/*
 * Runs animator work on the tween system: one case blends a layer's weight, the other waits until
 * the animator stops. The static starters build a case, set its timing and hand it to Tween; a
 * null animator gives an empty handle and starts nothing. The cases fetch the animator through
 * Target() at each step and check it before use.
 */
#include "presentation/animation/AnimationTweenCases.h"

#include <memory>

#include "core/tween/Tween.h"

namespace Lumaris {

AnimationTweenCases::AnimatorWeight::AnimatorWeight(Engine::Animator* animator, int layer, float result)
    : TweenCaseFunction(animator, result), layerID(layer) {
    if (animator) {
        // Read at construction, so a weight changed during the delay is not picked up.
        startValue = animator->GetLayerWeight(layer);
    }
}

void AnimationTweenCases::AnimatorWeight::Invoke(float /*deltaTime*/) {
    if (Engine::Animator* animator = Target()) {
        // From 0.2 to 1 at an eased state of 0.5 this sets 0.2 + 0.8 * 0.5 = 0.6.
        animator->SetLayerWeight(layerID, startValue + (resultValue - startValue) * EasedState());
    }
}

void AnimationTweenCases::AnimatorWeight::DefaultComplete() {
    if (Engine::Animator* animator = Target()) {
        // Writes the exact result, so the end does not depend on the last interpolated step.
        animator->SetLayerWeight(layerID, resultValue);
    }
}

AnimationTweenCases::Wait::Wait(Engine::Animator* animator) : TweenCaseFunction(animator, true) {}

void AnimationTweenCases::Wait::Invoke(float /*deltaTime*/) {
    const Engine::Animator* animator = Target();
    if (!animator || !animator->IsPlaying()) {
        Complete();
    }
}

TweenHandle<AnimationTweenCases::AnimatorWeight> AnimationTweenCases::DOLayerWeight(
    Engine::Animator* animator, int layer, float weight, float time, float delay, bool unscaledTime,
    UpdateMethod tweenType) {
    if (!animator) {
        return {};
    }
    auto tweenCase = std::make_shared<AnimatorWeight>(animator, layer, weight);
    tweenCase->SetDelay(delay).SetDuration(time).SetUpdateMethod(tweenType).SetUnscaledMode(unscaledTime);
    return Tween::StartTween(std::move(tweenCase));
}

TweenHandle<AnimationTweenCases::AnimatorWeight> AnimationTweenCases::DOLayerWeight(
    Engine::Animator* animator, std::string_view layer, float weight, float time, float delay,
    bool unscaledTime, UpdateMethod tweenType) {
    // The -1 is never used as a layer: the overload returns early for a null animator.
    const int index = animator ? animator->GetLayerIndex(layer) : -1;
    return DOLayerWeight(animator, index, weight, time, delay, unscaledTime, tweenType);
}

TweenHandle<AnimationTweenCases::Wait> AnimationTweenCases::WaitForEnd(Engine::Animator* animator,
                                                                       float delay, bool unscaledTime,
                                                                       UpdateMethod updateMethod) {
    if (!animator) {
        return {};
    }
    auto tweenCase = std::make_shared<Wait>(animator);
    tweenCase->SetDelay(delay)
        .SetDuration(Tween::ENDLESS)
        .SetUnscaledMode(unscaledTime)
        .SetUpdateMethod(updateMethod);
    return Tween::StartTween(std::move(tweenCase));
}

}  // namespace Lumaris

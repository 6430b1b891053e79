#pragma once

#include <string_view>

#include "core/tween/TweenCaseFunction.h"
#include "core/tween/TweenHandle.h"
#include "core/tween/UpdateMethod.h"
#include "engine/animation/Animator.h"

namespace Lumaris {

// Tweens of animators: a layer's weight, and a wait for the animation to end.
class AnimationTweenCases {
public:
    // The layer's weight from its weight at the call to the result.
    class AnimatorWeight final : public TweenCaseFunction<Engine::Animator, float> {
    public:
        AnimatorWeight(Engine::Animator* animator, int layer, float result);
        void Invoke(float deltaTime) override;
        void DefaultComplete() override;

        int layerID;
    };

    // Completes in the first step in which the animator is not playing; never fails its check, so a
    // destroyed animator ends it too.
    class Wait final : public TweenCaseFunction<Engine::Animator, bool> {
    public:
        explicit Wait(Engine::Animator* animator);
        bool Validate() override { return true; }
        void Invoke(float deltaTime) override;
        void DefaultComplete() override {}
    };

    static TweenHandle<AnimatorWeight> DOLayerWeight(Engine::Animator* animator, int layer, float weight,
                                                     float time, float delay = 0.0f,
                                                     bool unscaledTime = false,
                                                     UpdateMethod tweenType = UpdateMethod::PerFrame);
    // The name is turned into its layer index once, here.
    static TweenHandle<AnimatorWeight> DOLayerWeight(Engine::Animator* animator, std::string_view layer,
                                                     float weight, float time, float delay = 0.0f,
                                                     bool unscaledTime = false,
                                                     UpdateMethod tweenType = UpdateMethod::PerFrame);
    static TweenHandle<Wait> WaitForEnd(Engine::Animator* animator, float delay = 0.0f,
                                        bool unscaledTime = false,
                                        UpdateMethod updateMethod = UpdateMethod::PerFrame);
};

}  // namespace Lumaris

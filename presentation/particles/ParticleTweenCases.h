#pragma once

#include "core/tween/Tween.h"
#include "core/tween/TweenCaseFunction.h"
#include "core/tween/TweenHandle.h"
#include "core/tween/UpdateMethod.h"
#include "engine/particles/ParticleSystem.h"

namespace Lumaris {

// Tweens of particle systems.
class ParticleTweenCases {
public:
    // Completes in the first step in which the system (with its children) is no longer alive; it dies
    // silently when the system is destroyed first.
    class Wait final : public TweenCaseFunction<Engine::ParticleSystem, bool> {
    public:
        explicit Wait(Engine::ParticleSystem* particleSystem);
        void Invoke(float deltaTime) override;
        void DefaultComplete() override {}
    };

    static TweenHandle<Wait> WaitForEnd(Engine::ParticleSystem* particleSystem, float delay = 0.0f,
                                        bool unscaledTime = false,
                                        UpdateMethod tweenType = UpdateMethod::PerFrame);
};

}  // namespace Lumaris

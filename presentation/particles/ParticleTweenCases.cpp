/*
 * Lets callers wait for a particle system to run out by way of a tween that polls it in each step
 * and completes itself once nothing is alive.
 */
#include "presentation/particles/ParticleTweenCases.h"

namespace Lumaris {

ParticleTweenCases::Wait::Wait(Engine::ParticleSystem* particleSystem)
    : TweenCaseFunction<Engine::ParticleSystem, bool>(particleSystem, true) {}

void ParticleTweenCases::Wait::Invoke(float) {
    Engine::ParticleSystem* system = Target();
    if (system && !system->IsAlive(true)) {
        Complete();
    }
}

TweenHandle<ParticleTweenCases::Wait> ParticleTweenCases::WaitForEnd(Engine::ParticleSystem* particleSystem,
                                                                     float delay, bool unscaledTime,
                                                                     UpdateMethod tweenType) {
    // Without a system there is nothing to poll, so the caller gets an empty handle.
    if (!particleSystem) {
        return {};
    }
    auto tweenCase = std::make_shared<Wait>(particleSystem);
    tweenCase->SetDelay(delay)
        .SetDuration(Tween::ENDLESS)
        .SetUnscaledMode(unscaledTime)
        .SetUpdateMethod(tweenType);
    return Tween::StartTween(std::move(tweenCase));
}

}  // namespace Lumaris

#pragma once

#include <functional>

#include "core/callbacks/SimpleCallbacks.h"
#include "engine/math/Types.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Ref.h"
#include "presentation/particles/ParticleBehaviour.h"

namespace Engine {
class Transform;
}

namespace Lumaris {

// One playing effect. The builder operations return the case, so calls chain after PlayParticle.
class ParticleCase {
public:
    ParticleCase(Engine::ParticleSystem* particleSystem, bool resetParent);
    ParticleCase(const ParticleCase&) = delete;
    ParticleCase& operator=(const ParticleCase&) = delete;

    ParticleCase& SetPosition(const Engine::Vector3& position);
    ParticleCase& SetScale(const Engine::Vector3& scale);
    ParticleCase& SetRotation(const Engine::Quaternion& rotation);
    // Stops the effect this many seconds of game time from now.
    ParticleCase& SetDuration(float duration);
    ParticleCase& SetTarget(Engine::Transform* target, const Engine::Vector3& localPosition);
    ParticleCase& SetOnDisabled(std::function<void()> callback);

    // Stops at once with this stop behaviour and tells the Disabled subscribers; the effect goes back to
    // its pool at the next reclaim check.
    void ForceDisable(
        Engine::ParticleSystemStopBehavior stopBehavior = Engine::ParticleSystemStopBehavior::StopEmitting);
    // Runs the action on the effect's own system, then on every system below it.
    void ApplyToParticles(const std::function<void(Engine::ParticleSystem&)>& action);
    // Force-stopped, or its duration is over.
    bool IsForceDisabledRequired() const;
    // The end of the effect: detach (when it resets its parent), stop, deactivate (back to its pool), then
    // tell its special behaviour and the Disabled subscribers.
    void OnDisable();
    // The end of an effect stopped by a duration or ForceDisable: back to its pool like OnDisable, with
    // the Disabled subscribers told only once.
    void Reclaim();

    Engine::ParticleSystem* GetParticleSystem() const { return particleSystem.Get(); }
    ParticleBehaviour* SpecialBehavior() const { return specialBehavior.Get(); }
    bool ResetParent() const { return resetParent; }
    bool IsForceStopped() const { return isForceStopped; }
    double DisableTime() const { return disableTime; }

    SimpleCallback Disabled;

private:
    void ReturnToPool();
    Engine::Transform* EffectTransform() const;

    double disableTime = -1.0;
    Engine::Ref<Engine::ParticleSystem> particleSystem;
    Engine::Ref<ParticleBehaviour> specialBehavior;
    bool resetParent;
    bool isForceStopped = false;
};

}  // namespace Lumaris

/*
 * Carries one effect from its start to its return. The transform setters act on the live system
 * and hand back the case for chaining; OnDisable then closes an effect that ran out by itself, and
 * Reclaim one that was force-stopped or timed out, both through ReturnToPool. The system is held
 * by a Ref and looked up anew in each call, so once it is destroyed those setters do nothing.
 */
#include "presentation/particles/ParticleCase.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace Lumaris {

ParticleCase::ParticleCase(Engine::ParticleSystem* system, bool shouldResetParent)
    : particleSystem(system),
      specialBehavior(system ? system->GetComponent<ParticleBehaviour>() : nullptr),
      resetParent(shouldResetParent) {}

Engine::Transform* ParticleCase::EffectTransform() const {
    Engine::ParticleSystem* system = particleSystem.Get();
    return system ? system->transform() : nullptr;
}

ParticleCase& ParticleCase::SetPosition(const Engine::Vector3& position) {
    if (Engine::Transform* effect = EffectTransform()) {
        effect->SetPosition(position);
    }
    return *this;
}

ParticleCase& ParticleCase::SetScale(const Engine::Vector3& scale) {
    if (Engine::Transform* effect = EffectTransform()) {
        effect->SetLocalScale(scale);
    }
    return *this;
}

ParticleCase& ParticleCase::SetRotation(const Engine::Quaternion& rotation) {
    if (Engine::Transform* effect = EffectTransform()) {
        effect->SetLocalRotation(rotation);
    }
    return *this;
}

ParticleCase& ParticleCase::SetDuration(float duration) {
    // The end is an absolute game time counted from this call, even when the start is delayed: at
    // time 10 a duration of 3 gives 13, and the case is due once the time has passed 13.
    disableTime = Engine::Time::time + static_cast<double>(duration);
    return *this;
}

ParticleCase& ParticleCase::SetTarget(Engine::Transform* target, const Engine::Vector3& localPosition) {
    if (Engine::Transform* effect = EffectTransform()) {
        // The parent goes first, because the local position is meant relative to it.
        effect->SetParent(target);
        effect->SetLocalPosition(localPosition);
    }
    return *this;
}

ParticleCase& ParticleCase::SetOnDisabled(std::function<void()> callback) {
    Disabled.Add(std::move(callback));
    return *this;
}

void ParticleCase::ForceDisable(Engine::ParticleSystemStopBehavior stopBehavior) {
    // The flag makes the next reclaim walk pick up the case, and makes Reclaim skip the Disabled
    // call already made below.
    isForceStopped = true;
    if (Engine::ParticleSystem* system = particleSystem.Get()) {
        if (resetParent) {
            system->transform()->SetParent(nullptr);
        }
        system->Stop(true, stopBehavior);
    }
    Disabled.Invoke();
}

void ParticleCase::ApplyToParticles(const std::function<void(Engine::ParticleSystem&)>& action) {
    Engine::ParticleSystem* system = particleSystem.Get();
    if (!system) {
        return;
    }
    action(*system);
    for (Engine::ParticleSystem* below :
         system->gameObject()->GetComponentsInChildren<Engine::ParticleSystem>(true)) {
        // The search starts at the system's own object, so this check keeps the action from
        // running on it twice.
        if (below != system) {
            action(*below);
        }
    }
}

bool ParticleCase::IsForceDisabledRequired() const {
    // -1 stands for no duration set.
    return isForceStopped || (disableTime != -1.0 && Engine::Time::time > disableTime);
}

void ParticleCase::ReturnToPool() {
    Engine::ParticleSystem* system = particleSystem.Get();
    if (!system) {
        return;
    }
    // Pooled effects let go of a target given by SetTarget; a scene system played directly keeps
    // its parent.
    if (resetParent) {
        system->transform()->SetParent(nullptr);
    }
    system->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    system->gameObject()->SetActive(false);
    if (ParticleBehaviour* special = specialBehavior.Get()) {
        special->OnParticleDisabled();
    }
}

void ParticleCase::OnDisable() {
    ReturnToPool();
    Disabled.Invoke();
}

void ParticleCase::Reclaim() {
    ReturnToPool();
    if (!isForceStopped) {
        Disabled.Invoke();
    }
}

}  // namespace Lumaris

/*
 * Throws grenades in step with an animation. Attack raises a looping flag on the animator, the hit
 * event spawns the grenade and hides the one in the hand, and the finish event lowers the flag,
 * ends the attack and shows the hand grenade again.
 */
#include "enemies/kinds/GrenaderEnemyBehavior.h"

#include "enemies/IEnemyProjectile.h"
#include "engine/scene/GameObject.h"

namespace Lumaris::Ironpact {

namespace {
const int IS_SHOOTING_HASH = Engine::Animator::StringToHash("Is Shooting");
}

void GrenaderEnemyBehavior::Awake() {
    BaseEnemyBehavior::Awake();
    CanMove = true;
}

void GrenaderEnemyBehavior::FixedUpdate() {
    BaseEnemyBehavior::FixedUpdate();
    FollowHealthbar();
}

// This is a bool and not a trigger, so it stays on until the finish event clears it.
void GrenaderEnemyBehavior::SetShooting(bool shooting) {
    if (animatorRef) {
        animatorRef->SetBool(IS_SHOOTING_HASH, shooting);
    }
}

void GrenaderEnemyBehavior::Attack() {
    SetShooting(true);
}

void GrenaderEnemyBehavior::ThrowGrenade() {
    // Elite enemies use their own prefab; if it is unset nothing is spawned, with no fallback to
    // the ordinary one.
    const Engine::ObjectTemplate* prefab =
        Tier() == EnemyTier::Elite ? eliteGrenadePrefab.Get() : grenadePrefab.Get();
    if (prefab && Target()) {
        const Engine::Vector3 from = grenadeStartPosition ? grenadeStartPosition->position() : Position();
        Engine::GameObject* grenade = Engine::Instantiate(*prefab, from, Engine::kIdentityRotation);
        // The prefab's grenade class is not fixed: any component that implements IEnemyGrenade is
        // told to throw.
        for (Engine::Component* component : grenade->GetComponents<Engine::Component>()) {
            if (auto* thrown = dynamic_cast<IEnemyGrenade*>(component)) {
                thrown->Throw(from, TargetPosition(), static_cast<float>(GetCurrentDamage()));
            }
        }
    }
    if (grenadeObject) {
        grenadeObject->SetActive(false);
    }
}

void GrenaderEnemyBehavior::OnAnimatorCallback(EnemyCallbackType enemyCallbackType) {
    if (enemyCallbackType == EnemyCallbackType::Hit) {
        ThrowGrenade();
    } else if (enemyCallbackType == EnemyCallbackType::HitFinish) {
        SetShooting(false);
        InvokeOnAttackFinished();
        if (grenadeObject) {
            grenadeObject->SetActive(true);
        }
    }
}

}  // namespace Lumaris::Ironpact

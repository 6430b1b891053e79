/*
 * Binds clip event names to enemy callback types at construction, so the names must match those
 * set in the clips. A fired event runs its lambda, which passes the type on to the enemy given to
 * Initialise.
 */
#include "enemies/units/EnemyAnimationCallback.h"

namespace Lumaris::Ironpact {

EnemyAnimationCallback::EnemyAnimationCallback() {
    Forward("OnHitCallback", EnemyCallbackType::Hit);
    Forward("OnLeftHitCallback", EnemyCallbackType::LeftHit);
    Forward("OnRightHitCallback", EnemyCallbackType::RightHit);
    Forward("OnHitFinishCallback", EnemyCallbackType::HitFinish);
    Forward("OnBossLeftStepCallback", EnemyCallbackType::BossLeftStep);
    Forward("OnBossRightStepCallback", EnemyCallbackType::BossRightStep);
    Forward("OnBossDeathFallCallback", EnemyCallbackType::BossDeathFall);
    Forward("OnBossEnterFallCallback", EnemyCallbackType::BossEnterFall);
    Forward("OnBossKickCallback", EnemyCallbackType::BossKick);
    Forward("OnBossEnterFallFinishedCallback", EnemyCallbackType::BossEnterFallFinished);
    Forward("OnReloadFinishedCallback", EnemyCallbackType::ReloadFinished);
}

void EnemyAnimationCallback::OnCallbackInvoked(EnemyCallbackType type) {
    // Initialise points both fields at the same enemy; the Ref is the one tested because the plain
    // receiver pointer cannot tell that the enemy has been destroyed.
    if (baseEnemyBehavior) {
        receiver->OnAnimatorCallback(type);
    }
}

void EnemyAnimationCallback::Forward(const char* eventName, EnemyCallbackType type) {
    BindEvent(eventName, [this, type](const Engine::AnimationEvent&) { OnCallbackInvoked(type); });
}

}  // namespace Lumaris::Ironpact

/*
 * Fires one bullet for each hit event of the shooting animation. Attack sets the trigger once, and
 * the number of hit events in the clip decides how many bullets follow. The finish event ends the
 * attack.
 */
#include "enemies/kinds/RifleEnemyBehavior.h"

#include "enemies/EnemyShot.h"
#include "presentation/audio/AudioController.h"

namespace Lumaris::Ironpact {

namespace {
const int SHOOT_HASH = Engine::Animator::StringToHash("Shoot");
}

void RifleEnemyBehavior::FixedUpdate() {
    BaseEnemyBehavior::FixedUpdate();
    FollowHealthbar();
}

void RifleEnemyBehavior::Attack() {
    if (animatorRef) {
        animatorRef->SetTrigger(SHOOT_HASH);
    }
}

void RifleEnemyBehavior::OnAnimatorCallback(EnemyCallbackType enemyCallbackType) {
    // Handled before the muzzle and target checks, so the attack also ends when the target is
    // gone.
    if (enemyCallbackType == EnemyCallbackType::HitFinish) {
        InvokeOnAttackFinished();
        return;
    }
    if (enemyCallbackType != EnemyCallbackType::Hit || !shootingPoint || !Target()) {
        return;
    }
    // Muzzle and aim are read afresh for each round, so a burst tracks a moving target.
    const Engine::Vector3 muzzle = shootingPoint->position();
    EnemyShot::Fire(bulletPrefab.Get(), muzzle,
                    EnemyShot::Direction(muzzle, EnemyShot::AimPoint(TargetPosition())),
                    static_cast<float>(GetCurrentDamage()), bulletSpeed, BULLET_SELF_DESTROY_DISTANCE);
    EnemyShot::PlayParticle(gunFireParticle.Get());
    if (const AudioClips* clips = AudioController::Clips()) {
        AudioController::PlaySound(clips->enemyShot, 1.0f, 1.0f);
    }
}

}  // namespace Lumaris::Ironpact

/*
 * Fires two guns from animation events. Attack only sets the trigger; the bullets leave later,
 * when OnAnimatorCallback receives a left or right hit and passes that hand's muzzle and particle
 * to ShootFrom. The finish event then ends the attack.
 */
#include "enemies/kinds/CowboyEnemyBehavior.h"

#include "enemies/EnemyShot.h"
#include "presentation/audio/AudioController.h"

namespace Lumaris::Ironpact {

namespace {
const int SHOOT_HASH = Engine::Animator::StringToHash("Shoot");
}

void CowboyEnemyBehavior::FixedUpdate() {
    BaseEnemyBehavior::FixedUpdate();
    FollowHealthbar();
}

void CowboyEnemyBehavior::Attack() {
    if (animatorRef) {
        animatorRef->SetTrigger(SHOOT_HASH);
    }
}

void CowboyEnemyBehavior::ShootFrom(Engine::Transform* shootPoint, Engine::ParticleSystem* fireParticle) {
    // Without a muzzle or a target the whole shot is dropped, sound and flash included.
    if (!shootPoint || !Target()) {
        return;
    }
    const Engine::Vector3 muzzle = shootPoint->position();
    // Aim is worked out per shot from this gun's own muzzle, so the second bullet follows a target
    // that moved after the first.
    EnemyShot::Fire(bulletPrefab.Get(), muzzle,
                    EnemyShot::Direction(muzzle, EnemyShot::AimPoint(TargetPosition())),
                    static_cast<float>(GetCurrentDamage()), bulletSpeed, BULLET_SELF_DESTROY_DISTANCE);
    EnemyShot::PlayParticle(fireParticle);
    if (const AudioClips* clips = AudioController::Clips()) {
        AudioController::PlaySound(clips->enemyShot, 1.0f, 1.0f);
    }
}

void CowboyEnemyBehavior::OnAnimatorCallback(EnemyCallbackType enemyCallbackType) {
    switch (enemyCallbackType) {
        case EnemyCallbackType::LeftHit:
            ShootFrom(leftShootPoint.Get(), leftGunFireParticle.Get());
            break;
        case EnemyCallbackType::RightHit:
            ShootFrom(rightShootPoint.Get(), rightGunFireParticle.Get());
            break;
        case EnemyCallbackType::HitFinish:
            // Reported even if neither gun could fire, so the attack still ends.
            InvokeOnAttackFinished();
            break;
        default:
            break;
    }
}

}  // namespace Lumaris::Ironpact

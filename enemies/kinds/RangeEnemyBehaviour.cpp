/*
 * Fires single aimed shots and reports the animation's progress to the base class. Attack sets the
 * shoot trigger, and the bullet leaves on the hit event. PerformHit is a separate way in that also
 * stops movement and schedules a delayed sound. That delayed call captures this object, so Unload
 * and OnDestroy cancel it.
 */
#include "enemies/kinds/RangeEnemyBehaviour.h"

#include "core/tween/Tween.h"
#include "enemies/EnemyShot.h"
#include "engine/particles/ParticleSystem.h"
#include "presentation/audio/AudioController.h"

namespace Lumaris::Ironpact {

const int RangeEnemyBehaviour::ANIMATOR_SHOOT_HASH = Engine::Animator::StringToHash("Shoot");

namespace {
const int ANIMATOR_ATTACK_HASH = Engine::Animator::StringToHash("Attack");
const int ANIMATOR_RUN_HASH = Engine::Animator::StringToHash("Running");
constexpr float PERFORM_HIT_DELAY = 0.2f;
constexpr float PERFORM_HIT_VOLUME = 0.6f;
}  // namespace

void RangeEnemyBehaviour::Initialise() {
    BaseEnemyBehavior::Initialise();
    // Cleared so that a reused enemy neither ignores damage nor refuses PerformHit because of its
    // last life.
    isDead = false;
    isHitting = false;
}

void RangeEnemyBehaviour::FixedUpdate() {
    BaseEnemyBehavior::FixedUpdate();
    FollowHealthbar();
}

void RangeEnemyBehaviour::Attack() {
    if (animatorRef) {
        animatorRef->SetTrigger(ANIMATOR_SHOOT_HASH);
    }
}

void RangeEnemyBehaviour::OnAnimatorCallback(EnemyCallbackType enemyCallbackType) {
    switch (enemyCallbackType) {
        case EnemyCallbackType::ReloadFinished:
            // Forwarded without checking canReload.
            InvokeOnReloadFinished();
            break;
        case EnemyCallbackType::HitFinish:
            isHitting = false;
            InvokeOnAttackFinished();
            break;
        case EnemyCallbackType::Hit:
            // Without a target or muzzle the event passes with no bullet, flash or sound; the
            // finish event still ends the attack.
            if (Target() && shootPointTransform) {
                const Engine::Vector3 muzzle = shootPointTransform->position();
                EnemyShot::Fire(bulletPrefab.Get(), muzzle,
                                EnemyShot::Direction(muzzle, EnemyShot::AimPoint(TargetPosition())),
                                static_cast<float>(GetCurrentDamage()), bulletSpeed,
                                BULLET_SELF_DESTROY_DISTANCE);
                EnemyShot::PlayParticle(gunFireParticle.Get());
                if (const AudioClips* clips = AudioController::Clips()) {
                    AudioController::PlaySound(clips->enemyShot, 1.0f, 1.0f);
                }
            }
            break;
        default:
            break;
    }
}

void RangeEnemyBehaviour::PerformHit() {
    // Only the finish event or Initialise lowers this flag, so calls made before then do nothing.
    if (isHitting) {
        return;
    }
    isHitting = true;
    StopMoving();
    if (animatorRef) {
        // The running flag is dropped before the attack trigger is set, so the animator is not
        // asked to run and attack together.
        animatorRef->SetBool(ANIMATOR_RUN_HASH, false);
        animatorRef->SetTrigger(ANIMATOR_ATTACK_HASH);
    }
    // Cancels a pending call before its handle is overwritten; otherwise the old one could no
    // longer be stopped.
    performHitCase.KillActive();
    performHitCase = Tween::DelayedCall(PERFORM_HIT_DELAY, [this] {
        // The enemy may have died during the 0.2 second delay, in which case it stays silent.
        if (!isDead) {
            if (const AudioClips* clips = AudioController::Clips()) {
                AudioController::PlaySound(clips->enemyShot, PERFORM_HIT_VOLUME);
            }
        }
    });
}

void RangeEnemyBehaviour::Unload() {
    performHitCase.KillActive();
    BaseEnemyBehavior::Unload();
}

void RangeEnemyBehaviour::OnDestroy() {
    // The callback would otherwise use a destroyed object.
    performHitCase.KillActive();
    BaseEnemyBehavior::OnDestroy();
}

void RangeEnemyBehaviour::TakeDamage(float damage, const Engine::Vector3& projectilePosition,
                                     const Engine::Vector3& projectileDirection) {
    // Hits after death stop here and do not reach the base.
    if (isDead) {
        return;
    }
    BaseEnemyBehavior::TakeDamage(damage, projectilePosition, projectileDirection);
}

}  // namespace Lumaris::Ironpact

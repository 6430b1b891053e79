/*
 * Swings at the player in close combat and slows the enemy down for a random time with each swing.
 * Attack locks out further swings, starts the slowdown and sets the trigger; the hit event deals
 * damage if the player is still in reach, and the finish event releases the lock. FixedUpdate
 * counts the slowdown down and restores the speed.
 */
#include "enemies/kinds/MeleeEnemyBehaviour.h"

#include "engine/math/Random.h"
#include "engine/math/VectorMath.h"
#include "engine/scene/Time.h"
#include "engine/util/StringHash.h"
#include "gameplay/character/ICharacterBehaviour.h"
#include "gameplay/level/LevelController.h"
#include "presentation/audio/AudioController.h"
#include "presentation/particles/ParticleCase.h"
#include "presentation/particles/ParticlesController.h"

namespace Lumaris::Ironpact {

const int MeleeEnemyBehaviour::HIT_PARTICLE_HASH = Engine::StringHash::Of("Enemy Melee Hit");

namespace {
const int ANIMATOR_ATTACK_HASH = Engine::Animator::StringToHash("Attack");
constexpr float SWING_VOLUME = 0.5f;
}  // namespace

void MeleeEnemyBehaviour::Attack() {
    // A swing in progress is not restarted; the lock opens at the finish event.
    if (isHitting) {
        return;
    }
    isHitting = true;
    ApplySlowDown();
    if (const AudioClips* clips = AudioController::Clips()) {
        AudioController::PlaySound(clips->enemyMeleeHit, SWING_VOLUME, 1.0f);
    }
    if (animatorRef) {
        animatorRef->SetTrigger(ANIMATOR_ATTACK_HASH);
    }
}

void MeleeEnemyBehaviour::ApplySlowDown() {
    isSlowRunning = true;
    IsWalking = true;
    // Overwrites any time left from an earlier swing, so slowdowns do not add up.
    slowRunningTimer = slowDownDuration.Random();
    if (NavMeshAgent() && Stats()) {
        // Taken from the base stat and not from the current speed, so repeated calls do not
        // compound: a move speed of 4 with the default 0.5 gives 2 each time.
        NavMeshAgent()->speed = slowDownSpeedMult * Stats()->MoveSpeed();
    }
}

void MeleeEnemyBehaviour::DisableSlowDown() {
    isSlowRunning = false;
    IsWalking = false;
    if (NavMeshAgent() && Stats()) {
        NavMeshAgent()->speed = Stats()->MoveSpeed();
    }
}

void MeleeEnemyBehaviour::OnAnimatorCallback(EnemyCallbackType enemyCallbackType) {
    if (enemyCallbackType == EnemyCallbackType::HitFinish) {
        isHitting = false;
        InvokeOnAttackFinished();
        return;
    }
    if (enemyCallbackType != EnemyCallbackType::Hit || !CharacterBehaviour() || !Target()) {
        return;
    }
    // Distance is checked at the moment of impact, so a player who backed off during the swing is
    // not hurt.
    if (Engine::Vectors::Distance(Position(), TargetPosition()) <= hitRadius) {
        CharacterBehaviour()->TakeDamage(static_cast<float>(GetCurrentDamage()));
        if (auto particle = ParticlesController::PlayParticle(HIT_PARTICLE_HASH);
            particle && hitParticlePosition) {
            particle->SetPosition(hitParticlePosition->position());
        }
    }
}

void MeleeEnemyBehaviour::TakeDamage(float damage, const Engine::Vector3& projectilePosition,
                                     const Engine::Vector3& projectileDirection) {
    if (isDead) {
        return;
    }
    BaseEnemyBehavior::TakeDamage(damage, projectilePosition, projectileDirection);
    // The hit animation is held back until the time given by HitAnimationTime has passed, though
    // the damage above always goes to the base.
    if (Engine::Time::time > HitAnimationTime()) {
        HitAnimation();
    }
}

void MeleeEnemyBehaviour::FixedUpdate() {
    BaseEnemyBehavior::FixedUpdate();
    // While gameplay is inactive the slowdown timer stands still as well.
    if (isDead || !LevelSystem::LevelController::IsGameplayActive()) {
        return;
    }
    FollowHealthbar();
    if (isSlowRunning) {
        slowRunningTimer -= Engine::Time::deltaTime;
        if (slowRunningTimer <= 0.0f) {
            DisableSlowDown();
        }
    }
}

}  // namespace Lumaris::Ironpact

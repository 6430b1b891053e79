/*
 * Clears the enemy's CanMove, turns it toward its target, starts one attack once the aim delay has
 * passed and raises IsFinished from a callback. OnStart sets the timer and listens to one of two
 * enemy events, OnUpdate turns and attacks, and OnEnd lowers the aim flag and stops listening.
 */
#include "enemies/states/AimAndAttackState.h"

#include "enemies/BaseEnemyBehavior.h"
#include "enemies/kinds/RangeEnemyBehaviour.h"
#include "engine/animation/Animator.h"
#include "engine/math/Quaternions.h"
#include "engine/math/VectorMath.h"
#include "engine/scene/Time.h"

namespace Lumaris::Enemy {

namespace {
const int AIM_HASH = Engine::Animator::StringToHash("Aim");
}

AimAndAttackState::AimAndAttackState(Ironpact::BaseEnemyBehavior* enemy)
    : StateBehavior(enemy), rangeEnemy(dynamic_cast<Ironpact::RangeEnemyBehaviour*>(enemy)) {}

void AimAndAttackState::SetAimHash(bool aiming) {
    if (Engine::Animator* animator = Target()->Animator()) {
        animator->SetBool(AIM_HASH, aiming);
    }
}

// rangeEnemy is null when the constructor's dynamic_cast fails, so such an enemy finishes on the
// end of the attack instead of a reload.
bool AimAndAttackState::WaitsForReload() const {
    return rangeEnemy && rangeEnemy->CanReload();
}

void AimAndAttackState::OnStart() {
    SetAimHash(true);
    IsFinished = false;
    Target()->CanMove = false;
    nextAttackTime = Engine::Time::time + static_cast<double>(Target()->Stats()->AimDuration());
    // An earlier subscription has to go before subscribedToReload is overwritten, because
    // Unsubscribe reads that flag to know which event to leave.
    Unsubscribe();
    subscribedToReload = WaitsForReload();
    if (subscribedToReload) {
        Target()->OnReloadFinished.Add(this, &AimAndAttackState::OnAttackFinished);
    } else {
        Target()->OnAttackFinished.Add(this, &AimAndAttackState::OnAttackFinished);
    }
    subscribed = true;
    hasAttacked = false;
}

void AimAndAttackState::OnUpdate() {
    Ironpact::BaseEnemyBehavior* enemy = Target();
    const Engine::Vector3 direction =
        Engine::Vectors::Normalized(enemy->TargetPosition() - enemy->Position());
    if (direction != Engine::Vector3{0.0f}) {
        // With a deltaTime of 0.02 the blend factor is 0.02 * 10 = 0.2, so the turn eases in over
        // several updates.
        enemy->SetRotation(Engine::Quaternions::Lerp(enemy->Rotation(),
                                                     Engine::Quaternions::LookRotation(direction),
                                                     Engine::Time::deltaTime * TURN_SPEED));
    }
    if (!hasAttacked && Engine::Time::time > nextAttackTime) {
        enemy->Attack();
        hasAttacked = true;
    }
}

void AimAndAttackState::OnEnd() {
    SetAimHash(false);
    Unsubscribe();
}

void AimAndAttackState::Unsubscribe() {
    if (!subscribed) {
        return;
    }
    if (subscribedToReload) {
        Target()->OnReloadFinished.Remove(this, &AimAndAttackState::OnAttackFinished);
    } else {
        Target()->OnAttackFinished.Remove(this, &AimAndAttackState::OnAttackFinished);
    }
    subscribed = false;
}

void AimAndAttackState::OnAttackFinished() {
    IsFinished = true;
}

}  // namespace Lumaris::Enemy

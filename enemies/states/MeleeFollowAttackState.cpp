/*
 * Keeps the enemy moving after the player while also swinging at it, so chase and attack share one
 * state. OnUpdate refreshes the destination, feeds the animator and starts a swing; isAttacking
 * then blocks another until OnAttackFinished clears it. The event subscription lasts for one
 * swing.
 */
#include "enemies/states/MeleeFollowAttackState.h"

#include "enemies/kinds/MeleeEnemyBehaviour.h"
#include "engine/math/VectorMath.h"
#include "gameplay/character/ICharacterBehaviour.h"

namespace Lumaris::Enemy {

MeleeFollowAttackState::MeleeFollowAttackState(Ironpact::MeleeEnemyBehaviour* enemy)
    : StateBehavior(enemy), ANIMATOR_SPEED_HASH(Engine::Animator::StringToHash("Movement Speed")) {}

void MeleeFollowAttackState::OnStart() {
    Ironpact::MeleeEnemyBehaviour* enemy = Target();
    cachedTargetPos = enemy->TargetPosition();
    isSlowed = enemy->IsWalking;
    if (Engine::NavMeshAgent* agent = enemy->NavMeshAgent()) {
        agent->speed = isSlowed ? enemy->Stats()->PatrollingSpeed() : enemy->Stats()->MoveSpeed();
    }
    enemy->MoveToPoint(cachedTargetPos);
    // OnEnd drops the subscription without clearing this flag. If the state was left in mid-swing,
    // a leftover true would block new swings, since no callback remains to clear it.
    isAttacking = false;
}

void MeleeFollowAttackState::OnUpdate() {
    Ironpact::MeleeEnemyBehaviour* enemy = Target();
    if (Engine::Vectors::Distance(enemy->TargetPosition(), cachedTargetPos) > RETARGET_DISTANCE) {
        cachedTargetPos = enemy->TargetPosition();
        enemy->MoveToPoint(cachedTargetPos);
    }
    if (Engine::NavMeshAgent* agent = enemy->NavMeshAgent()) {
        if (isSlowed && !enemy->IsWalking) {
            agent->speed = enemy->Stats()->MoveSpeed();
        } else if (!isSlowed && enemy->IsWalking) {
            agent->speed = enemy->Stats()->PatrollingSpeed();
        }
        if (enemy->Animator()) {
            const float speed =
                agent->speed > 0.0f ? Engine::Vectors::Magnitude(agent->velocity()) / agent->speed : 0.0f;
            enemy->Animator()->SetFloat(ANIMATOR_SPEED_HASH,
                                        speed * (isSlowed ? enemy->Stats()->PatrollingMutliplier() : 1.0f));
        }
    }
    // With no character at all the player counts as dead, so the enemy goes on following but does
    // not swing.
    const bool playerDead = !enemy->CharacterBehaviour() || enemy->CharacterBehaviour()->IsDead();
    if (enemy->IsTargetInAttackRange() && !isAttacking && !playerDead) {
        isAttacking = true;
        enemy->Attack();
        enemy->OnAttackFinished.Add(this, &MeleeFollowAttackState::OnAttackFinished);
        subscribed = true;
    }
}

void MeleeFollowAttackState::Unsubscribe() {
    if (subscribed) {
        Target()->OnAttackFinished.Remove(this, &MeleeFollowAttackState::OnAttackFinished);
        subscribed = false;
    }
}

void MeleeFollowAttackState::OnAttackFinished() {
    // Each swing adds the handler again, so it must be removed here or later swings would stack up
    // duplicates.
    Unsubscribe();
    isAttacking = false;
}

void MeleeFollowAttackState::OnEnd() {
    Unsubscribe();
    Target()->StopMoving();
}

}  // namespace Lumaris::Enemy

/*
 * Chases the player by giving the agent a remembered destination and refreshing it when the player
 * has moved. OnStart takes the first destination and picks walking or running speed, OnUpdate
 * keeps the destination and animation current, and OnEnd stops the agent.
 */
#include "enemies/states/FollowingState.h"

#include "enemies/BaseEnemyBehavior.h"
#include "engine/animation/Animator.h"
#include "engine/math/VectorMath.h"
#include "engine/navigation/NavMeshAgent.h"

namespace Lumaris::Enemy {

FollowingState::FollowingState(Ironpact::BaseEnemyBehavior* enemy)
    : StateBehavior(enemy), ANIMATOR_SPEED_HASH(Engine::Animator::StringToHash("Movement Speed")) {}

void FollowingState::OnStart() {
    Ironpact::BaseEnemyBehavior* enemy = Target();
    cachedTargetPos = enemy->TargetPosition();
    isSlowed = enemy->IsWalking;
    if (Engine::NavMeshAgent* agent = enemy->NavMeshAgent()) {
        agent->speed = isSlowed ? enemy->Stats()->PatrollingSpeed() : enemy->Stats()->MoveSpeed();
    }
    enemy->MoveToPoint(cachedTargetPos);
}

void FollowingState::OnUpdate() {
    Ironpact::BaseEnemyBehavior* enemy = Target();
    // Measured from the last destination, not the last frame, so slow drift adds up: steps of 0.2
    // trigger a new path on the third, at 0.6.
    if (Engine::Vectors::Distance(enemy->TargetPosition(), cachedTargetPos) > RETARGET_DISTANCE) {
        cachedTargetPos = enemy->TargetPosition();
        enemy->MoveToPoint(cachedTargetPos);
    }
    Engine::NavMeshAgent* agent = enemy->NavMeshAgent();
    if (!agent) {
        return;
    }
    if (isSlowed && !enemy->IsWalking) {
        agent->speed = enemy->Stats()->MoveSpeed();
    } else if (!isSlowed && enemy->IsWalking) {
        agent->speed = enemy->Stats()->PatrollingSpeed();
    }
    if (enemy->Animator()) {
        // The ratio is 1 at full agent speed and 0.5 at half; a speed of zero would otherwise
        // divide by zero.
        const float speed =
            agent->speed > 0.0f ? Engine::Vectors::Magnitude(agent->velocity()) / agent->speed : 0.0f;
        enemy->Animator()->SetFloat(ANIMATOR_SPEED_HASH,
                                    speed * (isSlowed ? enemy->Stats()->PatrollingMutliplier() : 1.0f));
    }
}

void FollowingState::OnEnd() {
    Target()->StopMoving();
}

}  // namespace Lumaris::Enemy

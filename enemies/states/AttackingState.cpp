/*
 * Starts an attack on entry, snaps the enemy's facing to its target on each update, and raises
 * IsFinished when OnAttackFinished fires.
 */
#include "enemies/states/AttackingState.h"

#include "enemies/BaseEnemyBehavior.h"
#include "engine/math/Quaternions.h"
#include "engine/math/VectorMath.h"

namespace Lumaris::Enemy {

AttackingState::AttackingState(Ironpact::BaseEnemyBehavior* enemy) : StateBehavior(enemy) {}

void AttackingState::OnStart() {
    IsFinished = false;
    // Subscribing before Attack means an end reported during that call is still heard; the flag
    // stops a repeated start from adding the handler twice.
    if (!subscribed) {
        Target()->OnAttackFinished.Add(this, &AttackingState::OnAttackFinished);
        subscribed = true;
    }
    Target()->Attack();
}

void AttackingState::OnUpdate() {
    Engine::Vector3 toPlayer = Target()->TargetPosition() - Target()->Position();
    // Dropping the height difference keeps the enemy upright.
    toPlayer.y = 0.0f;
    const Engine::Vector3 direction = Engine::Vectors::Normalized(toPlayer);
    if (direction != Engine::Vector3{0.0f}) {
        Target()->SetRotation(Engine::Quaternions::LookRotation(direction));
    }
}

void AttackingState::OnEnd() {
    if (subscribed) {
        Target()->OnAttackFinished.Remove(this, &AttackingState::OnAttackFinished);
        subscribed = false;
    }
}

void AttackingState::OnAttackFinished() {
    IsFinished = true;
}

}  // namespace Lumaris::Enemy

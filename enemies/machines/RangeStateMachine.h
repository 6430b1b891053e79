/*
 * Ties the pistol enemy's behaviour to a four-state machine and keeps its aim-and-attack state
 * within reach.
 */
#pragma once

#include <memory>

#include "enemies/EnemyStateMachine.h"
#include "enemies/kinds/RangeEnemyBehaviour.h"
#include "enemies/states/AimAndAttackState.h"

namespace Lumaris::Enemy::Range {

// The numbers are explicit, so reordering the names does not change a state's value.
enum class State { Patrolling = 0, Following = 1, Attacking = 2, Fleeing = 3 };
IRONPACT_ENUM(State, Patrolling, Following, Attacking, Fleeing)

// The pistol kind: keeps its distance, shoots when it sees the player in range.
class RangeStateMachine : public EnemyStateMachine<State, Ironpact::RangeEnemyBehaviour> {
public:
    AimAndAttackState* AttackState() const { return attackState.get(); }

protected:
    void RegisterStates() override;

private:
    // Null until assigned. Callers of AttackState() get a pointer without a share in ownership.
    std::shared_ptr<AimAndAttackState> attackState;
};

IRONPACT_REFLECT_FIELDS(RangeStateMachine, Engine::Field("GrayRing", &RangeStateMachine::GrayRing),
                        Engine::Field("startState", &RangeStateMachine::startStateValue))

}  // namespace Lumaris::Enemy::Range

/*
 * Ties the grenade enemy's behaviour to a four-state machine and keeps its attack state within
 * reach.
 */
#pragma once

#include <memory>

#include "enemies/EnemyStateMachine.h"
#include "enemies/kinds/GrenaderEnemyBehavior.h"
#include "enemies/states/AttackingState.h"

namespace Lumaris::Enemy::Grenader {

// The macro below repeats these names, so a new state has to be added in both places.
enum class State { Patrolling = 0, Following = 1, Attacking = 2, Fleeing = 3 };
IRONPACT_ENUM(State, Patrolling, Following, Attacking, Fleeing)

// The grenade kind: lobs grenades over cover at the player in range.
class GrenaderStateMachine : public EnemyStateMachine<State, Ironpact::GrenaderEnemyBehavior> {
public:
    AttackingState* AttackState() const { return attackState.get(); }

protected:
    void RegisterStates() override;

private:
    // Null until assigned. AttackState() lends a plain pointer that does not keep the state alive.
    std::shared_ptr<AttackingState> attackState;
};

IRONPACT_REFLECT_FIELDS(GrenaderStateMachine, Engine::Field("GrayRing", &GrenaderStateMachine::GrayRing),
                        Engine::Field("startState", &GrenaderStateMachine::startStateValue))

}  // namespace Lumaris::Enemy::Grenader

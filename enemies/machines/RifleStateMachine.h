#pragma once

#include <memory>

#include "enemies/EnemyStateMachine.h"
#include "enemies/kinds/RifleEnemyBehavior.h"
#include "enemies/states/AimAndAttackState.h"

namespace Lumaris::Enemy::Rifle {

enum class State { Patrolling = 0, Following = 1, Attacking = 2, Fleeing = 3 };
IRONPACT_ENUM(State, Patrolling, Following, Attacking, Fleeing)

// The rifle kind: bursts at the player in range, running off when it comes too close.
class RifleStateMachine : public EnemyStateMachine<State, Ironpact::RifleEnemyBehavior> {
public:
    AimAndAttackState* AttackState() const { return attackState.get(); }

protected:
    void RegisterStates() override;

private:
    std::shared_ptr<AimAndAttackState> attackState;
};

IRONPACT_REFLECT_FIELDS(RifleStateMachine, Engine::Field("GrayRing", &RifleStateMachine::GrayRing),
                        Engine::Field("startState", &RifleStateMachine::startStateValue))

}  // namespace Lumaris::Enemy::Rifle

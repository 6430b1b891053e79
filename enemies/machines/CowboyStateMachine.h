#pragma once

#include <memory>

#include "enemies/EnemyStateMachine.h"
#include "enemies/kinds/CowboyEnemyBehavior.h"
#include "enemies/states/AimAndAttackState.h"

namespace Lumaris::Enemy::Cowboy {

enum class State { Patrolling = 0, Following = 1, Attacking = 2, Fleeing = 3 };
IRONPACT_ENUM(State, Patrolling, Following, Attacking, Fleeing)

// The two-pistol kind: fires both guns at the player in range, running off when it comes too close.
class CowboyStateMachine : public EnemyStateMachine<State, Ironpact::CowboyEnemyBehavior> {
public:
    AimAndAttackState* AttackState() const { return attackState.get(); }

protected:
    void RegisterStates() override;

private:
    std::shared_ptr<AimAndAttackState> attackState;
};

IRONPACT_REFLECT_FIELDS(CowboyStateMachine, Engine::Field("GrayRing", &CowboyStateMachine::GrayRing),
                        Engine::Field("startState", &CowboyStateMachine::startStateValue))

}  // namespace Lumaris::Enemy::Cowboy

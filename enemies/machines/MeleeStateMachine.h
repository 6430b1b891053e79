#pragma once

#include "enemies/EnemyStateMachine.h"
#include "enemies/kinds/MeleeEnemyBehaviour.h"

namespace Lumaris::Enemy::Melee {

enum class State { Patrolling = 0, Attacking = 1 };
IRONPACT_ENUM(State, Patrolling, Attacking)

// The bat kind: once it notices the player it chases and swings until one of them dies.
class MeleeStateMachine : public EnemyStateMachine<State, Ironpact::MeleeEnemyBehaviour> {
protected:
    void RegisterStates() override;
};

IRONPACT_REFLECT_FIELDS(MeleeStateMachine, Engine::Field("GrayRing", &MeleeStateMachine::GrayRing),
                        Engine::Field("startState", &MeleeStateMachine::startStateValue))

}  // namespace Lumaris::Enemy::Melee

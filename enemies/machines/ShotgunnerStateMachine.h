/*
 * Ties the shotgun enemy's behaviour to a three-state machine; unlike the pistol and grenade
 * kinds, it has no Fleeing state.
 */
#pragma once

#include <memory>

#include "enemies/EnemyStateMachine.h"
#include "enemies/kinds/ShotgunerEnemyBehavior.h"
#include "enemies/states/AimAndAttackState.h"

namespace Lumaris::Enemy::Shotgunner {

// Names here and in the macro below have to match.
enum class State { Patrolling = 0, Following = 1, Attacking = 2 };
IRONPACT_ENUM(State, Patrolling, Following, Attacking)

// The shotgun kind: closes in and fires while it sees the player in range.
class ShotgunnerStateMachine : public EnemyStateMachine<State, Ironpact::ShotgunerEnemyBehavior> {
public:
    AimAndAttackState* AttackState() const { return attackState.get(); }

protected:
    void RegisterStates() override;

private:
    // The table and the done() test in RegisterStates both use this same object, so IsFinished is
    // read from the state that runs.
    std::shared_ptr<AimAndAttackState> attackState;
};

IRONPACT_REFLECT_FIELDS(ShotgunnerStateMachine, Engine::Field("GrayRing", &ShotgunnerStateMachine::GrayRing),
                        Engine::Field("startState", &ShotgunnerStateMachine::startStateValue))

}  // namespace Lumaris::Enemy::Shotgunner

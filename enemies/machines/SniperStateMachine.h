#pragma once

#include <memory>

#include "enemies/EnemyStateMachine.h"
#include "enemies/kinds/SniperEnemyBehavior.h"
#include "enemies/states/AimAndAttackState.h"

namespace Lumaris::Enemy::Sniper {

enum class State { Patrolling = 0, Following = 1, Attacking = 2, Aiming = 3, Fleeing = 4 };
IRONPACT_ENUM(State, Patrolling, Following, Attacking, Aiming, Fleeing)

// The sniper kind: a laser warning, then one shot; runs off when the player comes too close.
class SniperStateMachine : public EnemyStateMachine<State, Ironpact::SniperEnemyBehavior> {
public:
    AimAndAttackState* AttackState() const { return attackState.get(); }

protected:
    void RegisterStates() override;

private:
    std::shared_ptr<AimAndAttackState> attackState;
};

IRONPACT_REFLECT_FIELDS(SniperStateMachine, Engine::Field("GrayRing", &SniperStateMachine::GrayRing),
                        Engine::Field("startState", &SniperStateMachine::startStateValue))

}  // namespace Lumaris::Enemy::Sniper

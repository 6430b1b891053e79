#pragma once

#include <memory>

#include "enemies/EnemyStateMachine.h"
#include "enemies/kinds/DemoEnemyBehavior.h"
#include "enemies/states/AttackingState.h"

namespace Lumaris::Enemy::Demo {

enum class State { Patrolling = 0, Following = 1, Attacking = 2 };
IRONPACT_ENUM(State, Patrolling, Following, Attacking)

// The demolition kind: lights its fuse on noticing the player, runs up and blows up.
class DemoStateMachine : public EnemyStateMachine<State, Ironpact::DemoEnemyBehavior> {
public:
    AttackingState* AttackState() const { return attackState.get(); }

protected:
    void RegisterStates() override;

private:
    std::shared_ptr<AttackingState> attackState;
};

IRONPACT_REFLECT_FIELDS(DemoStateMachine, Engine::Field("GrayRing", &DemoStateMachine::GrayRing),
                        Engine::Field("startState", &DemoStateMachine::startStateValue))

}  // namespace Lumaris::Enemy::Demo

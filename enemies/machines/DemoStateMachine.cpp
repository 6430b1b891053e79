/*
 * Builds the transition table that takes the demolition enemy from patrol, through the chase if
 * needed, to its final attack.
 */
#include "enemies/machines/DemoStateMachine.h"

#include "enemies/states/FollowingState.h"
#include "enemies/states/PatrollingState.h"

namespace Lumaris::Enemy::Demo {

void DemoStateMachine::RegisterStates() {
    Ironpact::DemoEnemyBehavior* e = enemy;
    attackState = std::make_shared<AttackingState>(e);
    // This test has a side effect: a true answer has also lit the fuse.
    auto noticed = [this, e] {
        if (!NoticedHidingGrayRing()) {
            return false;
        }
        e->LightUpFuse();
        return true;
    };
    // The narrower row comes first, because the second holds whenever the first does and would
    // hide it.
    AddState(State::Patrolling, std::make_shared<PatrollingState>(e),
             {{[=] { return noticed() && e->IsTargetInAttackRange(); }, State::Attacking},
              {[=] { return noticed(); }, State::Following}});
    AddState(State::Following, std::make_shared<FollowingState>(e),
             {{[=, this] { return e->IsTargetInAttackRange() && e->IsTargetInSight() && !PlayerDead(); },
               State::Attacking}});
    // The blast ends the enemy; the attack never hands over.
    AddState(State::Attacking, attackState, {});
}

}  // namespace Lumaris::Enemy::Demo

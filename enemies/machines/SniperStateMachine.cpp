/*
 * Builds the sniper's table, in which Aiming is the only way into Attacking. After a shot the rows
 * lead to Aiming, Following or Fleeing, so every further shot has its own laser warning first.
 */
#include "enemies/machines/SniperStateMachine.h"

#include "enemies/states/FleeingState.h"
#include "enemies/states/FollowingState.h"
#include "enemies/states/PatrollingState.h"
#include "enemies/states/SniperAimState.h"

namespace Lumaris::Enemy::Sniper {

void SniperStateMachine::RegisterStates() {
    Ironpact::SniperEnemyBehavior* e = enemy;
    attackState = std::make_shared<AimAndAttackState>(e);
    auto noticed = [this] { return NoticedHidingGrayRing(); };
    auto done = [this] { return attackState->IsFinished && !PlayerDead(); };
    // Rows run from the narrowest condition to the widest; a plain noticed() placed first would
    // hide the others.
    AddState(State::Patrolling, std::make_shared<PatrollingState>(e),
             {{[=] { return noticed() && e->IsTargetInFleeRange(); }, State::Fleeing},
              {[=] { return noticed() && e->IsTargetInAttackRange(); }, State::Aiming},
              {[=] { return noticed(); }, State::Following}});
    AddState(State::Following, std::make_shared<FollowingState>(e),
             {{[=] { return e->IsTargetInFleeRange(); }, State::Fleeing},
              {[=] { return e->IsTargetInAttackRange() && e->IsTargetInSight(); }, State::Aiming}});
    // Fleeing ends outside attack range, not at the edge of flee range. With ranges of 8 and 20, a
    // sniper that starts running at 7 keeps on until the player is beyond 20.
    AddState(State::Fleeing, std::make_shared<FleeingState>(e),
             {{[=] { return !e->IsTargetInAttackRange(); }, State::Following}});
    AddState(State::Attacking, attackState,
             {{[=] { return done() && e->IsTargetInFleeRange(); }, State::Fleeing},
              {[=] { return done() && e->IsTargetInAttackRange(); }, State::Aiming},
              {[=] { return done(); }, State::Following}});
    // Aiming has no condition rows; its one exit is the finish row to Attacking.
    AddState(State::Aiming, std::make_shared<SniperAimState>(e), {});
    AddFinishRow(State::Aiming, State::Attacking);
}

}  // namespace Lumaris::Enemy::Sniper

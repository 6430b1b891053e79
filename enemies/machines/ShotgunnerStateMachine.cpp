/*
 * Builds the shotgun enemy's table: patrol, close in, then fire again and again while the player
 * stays in range and in sight.
 */
#include "enemies/machines/ShotgunnerStateMachine.h"

#include "enemies/states/FollowingState.h"
#include "enemies/states/PatrollingState.h"

namespace Lumaris::Enemy::Shotgunner {

void ShotgunnerStateMachine::RegisterStates() {
    Ironpact::ShotgunerEnemyBehavior* e = enemy;
    attackState = std::make_shared<AimAndAttackState>(e);
    auto noticed = [this] { return NoticedHidingGrayRing(); };
    // False once the player is dead, which shuts every row out of Attacking.
    auto done = [this] { return attackState->IsFinished && !PlayerDead(); };
    AddState(
        State::Patrolling, std::make_shared<PatrollingState>(e),
        {{[=] { return noticed() && e->IsTargetInAttackRange() && e->IsTargetInSight(); }, State::Attacking},
         {[=] { return noticed(); }, State::Following}});
    AddState(State::Following, std::make_shared<FollowingState>(e),
             {{[=] { return e->IsTargetInAttackRange() && e->IsTargetInSight(); }, State::Attacking}});
    // The last row is a plain done(), so it must stay behind the two that check range and sight.
    // It leads back into Attacking for the next shot.
    AddState(State::Attacking, attackState,
             {{[=] { return done() && !e->IsTargetInAttackRange(); }, State::Following},
              {[=] { return done() && !e->IsTargetInSight(); }, State::Following},
              {[=] { return done(); }, State::Attacking}});
}

}  // namespace Lumaris::Enemy::Shotgunner

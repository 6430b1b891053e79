/*
 * Builds a two-state table in which noticing the player is the only transition.
 */
#include "enemies/machines/MeleeStateMachine.h"

#include "enemies/states/MeleeFollowAttackState.h"
#include "enemies/states/PatrollingState.h"

namespace Lumaris::Enemy::Melee {

void MeleeStateMachine::RegisterStates() {
    Ironpact::MeleeEnemyBehaviour* e = enemy;
    AddState(State::Patrolling, std::make_shared<PatrollingState>(e),
             {{[this] { return NoticedHidingGrayRing(); }, State::Attacking}});
    // With no outgoing rows, the table never leads back to patrolling.
    AddState(State::Attacking, std::make_shared<MeleeFollowAttackState>(e), {});
}

}  // namespace Lumaris::Enemy::Melee

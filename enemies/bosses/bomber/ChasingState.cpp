/*
 * Starts the chase anew whenever the state is entered.
 */
#include "enemies/bosses/bomber/ChasingState.h"

#include "enemies/bosses/BossBomberBehaviour.h"

namespace Lumaris::Enemy::Boss {

void ChasingState::OnStart() {
    boss->ChasePlayer();
}

}  // namespace Lumaris::Enemy::Boss

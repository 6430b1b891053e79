/*
 * Tells the boss to idle as the state starts.
 */
#include "enemies/bosses/bomber/IdleState.h"

#include "enemies/bosses/BossBomberBehaviour.h"

namespace Lumaris::Enemy::Boss {

void IdleState::OnStart() {
    boss->Idle();
}

}  // namespace Lumaris::Enemy::Boss

/*
 * Waits for the boss's OnEntered to end the landing.
 */
#include "enemies/bosses/bomber/EnteringState.h"

#include "enemies/bosses/BossBomberBehaviour.h"

namespace Lumaris::Enemy::Boss {

void EnteringState::OnStart() {
    enteredToken = boss->OnEntered.Add([this] { InvokeOnFinished(); });
}

void EnteringState::OnEnd() {
    // The callback holds this state, so it must not outlive it.
    boss->OnEntered.Remove(enteredToken);
}

}  // namespace Lumaris::Enemy::Boss

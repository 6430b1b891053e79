/*
 * Starts the attack and ends with the boss's OnAttackFinished.
 */
#include "enemies/bosses/sniper/BossSniperAttackState.h"

#include "enemies/bosses/BossSniperBehavior.h"

namespace Lumaris::Enemy::BossSniper {

void BossSniperAttackState::OnStart() {
    Target()->Attack();
    attackFinishedToken = Target()->OnAttackFinished.Add([this] { InvokeOnFinished(); });
}

void BossSniperAttackState::OnEnd() {
    // Unsubscribes so that a later attack does not finish this state again.
    Target()->OnAttackFinished.Remove(attackFinishedToken);
}

}  // namespace Lumaris::Enemy::BossSniper

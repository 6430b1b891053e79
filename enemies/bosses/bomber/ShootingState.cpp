/*
 * Starts one bombing on entry, then waits out the cooldown.
 */
#include "enemies/bosses/bomber/ShootingState.h"

#include "enemies/bosses/BossBomberBehaviour.h"
#include "engine/scene/Time.h"
#include "gameplay/character/ICharacterBehaviour.h"

namespace Lumaris::Enemy::Boss {

void ShootingState::OnStart() {
    boss->PerformHit();
    shootingEndTime = static_cast<float>(Engine::Time::time) + boss->HitCooldown();
}

void ShootingState::OnUpdate() {
    // Holding on while the player is dead keeps the boss from choosing a new attack until the
    // player lives again.
    if (static_cast<float>(Engine::Time::time) >= shootingEndTime &&
        !Ironpact::ICharacterBehaviour::IsLiveDead()) {
        InvokeOnFinished();
    }
}

}  // namespace Lumaris::Enemy::Boss

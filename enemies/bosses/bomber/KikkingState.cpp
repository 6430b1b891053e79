/*
 * Kicks once on entry, then lets time pass.
 */
#include "enemies/bosses/bomber/KikkingState.h"

#include "enemies/bosses/BossBomberBehaviour.h"
#include "engine/scene/Time.h"
#include "gameplay/character/ICharacterBehaviour.h"

namespace Lumaris::Enemy::Boss {

void KikkingState::OnStart() {
    boss->PerformKick();
    kickEndTime = static_cast<float>(Engine::Time::time) + boss->HitCooldown();
}

void KikkingState::OnUpdate() {
    // With a cooldown of 2, a kick at 10 ends at 12, or later if the player is dead then.
    if (static_cast<float>(Engine::Time::time) >= kickEndTime &&
        !Ironpact::ICharacterBehaviour::IsLiveDead()) {
        InvokeOnFinished();
    }
}

}  // namespace Lumaris::Enemy::Boss

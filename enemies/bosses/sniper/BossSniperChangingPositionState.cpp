/*
 * Walks the boss to its next patrol point, feeds its speed to the animator and stops it on
 * leaving.
 */
#include "enemies/bosses/sniper/BossSniperChangingPositionState.h"

#include "enemies/bosses/BossSniperBehavior.h"
#include "engine/animation/Animator.h"
#include "engine/math/VectorMath.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/platform/Debug.h"
#include "gameplay/character/ICharacterBehaviour.h"

namespace Lumaris::Enemy::BossSniper {

BossSniperChangingPositionState::BossSniperChangingPositionState(Ironpact::BossSniperBehavior* boss)
    : StateBehavior(boss), ANIMATOR_SPEED_HASH(Engine::Animator::StringToHash("Movement Speed")) {}

void BossSniperChangingPositionState::OnStart() {
    const std::vector<Engine::Vector3>& points = Target()->PatrollingPoints();
    if (points.empty()) {
        if (!noPointsLogged) {
            noPointsLogged = true;
            Engine::Debug::LogWarning("[Boss Sniper]: No patrol points; the boss holds its position.");
        }
        // Its own position counts as arrived, so the state finishes at the next update while the
        // player lives.
        nextPosition = Target()->Position();
        return;
    }
    // Wraps around: with three points, 2 is followed by 0.
    positionId = (positionId + 1) % static_cast<int>(points.size());
    nextPosition = points[static_cast<std::size_t>(positionId)];
    Target()->MoveToPoint(nextPosition);
}

void BossSniperChangingPositionState::OnUpdate() {
    // If the player is dead on arrival, the state stays and keeps updating the animator.
    if (Engine::Vectors::Distance(Target()->Position(), nextPosition) < ARRIVAL_DISTANCE &&
        !Ironpact::ICharacterBehaviour::IsLiveDead()) {
        InvokeOnFinished();
        return;
    }
    Engine::NavMeshAgent* agent = Target()->NavMeshAgent();
    const float speed = agent ? Engine::Vectors::Magnitude(agent->velocity()) : 0.0f;
    const float moveSpeed = Target()->Stats() ? Target()->Stats()->MoveSpeed() : 0.0f;
    if (Engine::Animator* animator = Target()->Animator()) {
        // Sent as a fraction of full speed: 2 out of 4 gives 0.5. Missing stats or a zero speed
        // give 0 instead of a division by zero.
        animator->SetFloat(ANIMATOR_SPEED_HASH, moveSpeed > 0.0f ? speed / moveSpeed : 0.0f);
    }
}

void BossSniperChangingPositionState::OnEnd() {
    Target()->StopMoving();
}

}  // namespace Lumaris::Enemy::BossSniper

/*
 * Leads the enemy round its list of patrol points, with a delayed call as the pause between
 * arriving and leaving. OnStart heads for the first point, OnUpdate detects arrival and schedules
 * GoToPoint, and OnEnd stops movement and cancels the pause.
 */
#include "enemies/states/PatrollingState.h"

#include "core/tween/Tween.h"
#include "enemies/BaseEnemyBehavior.h"
#include "engine/animation/Animator.h"
#include "engine/math/VectorMath.h"
#include "engine/navigation/NavMeshAgent.h"

namespace Lumaris::Enemy {

PatrollingState::PatrollingState(Ironpact::BaseEnemyBehavior* enemy)
    : StateBehavior(enemy), ANIMATOR_SPEED_HASH(Engine::Animator::StringToHash("Movement Speed")) {}

PatrollingState::~PatrollingState() {
    // The pending call captures this, so it must not outlive the state.
    idleCase.KillActive();
}

Engine::Vector3 PatrollingState::FirstPoint() const {
    const auto& points = Target()->PatrollingPoints();
    return points.empty() ? Position() : points.front();
}

void PatrollingState::OnStart() {
    idleCase.KillActive();
    const auto& points = Target()->PatrollingPoints();
    if (points.empty() ||
        (points.size() == 1 && Engine::Vectors::Distance(Position(), points.front()) < ARRIVAL_DISTANCE)) {
        isStationary = true;
        return;
    }
    if (Engine::NavMeshAgent* agent = Target()->NavMeshAgent()) {
        agent->speed = Target()->Stats()->PatrollingSpeed();
    }
    pointId = 0;
    GoToPoint();
}

void PatrollingState::GoToPoint() {
    // Needs a non-empty list; OnStart returns early when there are no points.
    Target()->MoveToPoint(Target()->PatrollingPoints()[static_cast<std::size_t>(pointId)]);
    isStationary = false;
}

void PatrollingState::OnUpdate() {
    Ironpact::BaseEnemyBehavior* enemy = Target();
    const auto& points = enemy->PatrollingPoints();
    if (!isStationary && !points.empty() &&
        Engine::Vectors::Distance(Position(), points[static_cast<std::size_t>(pointId)]) < ARRIVAL_DISTANCE) {
        if (points.size() == 1) {
            isStationary = true;
            enemy->StopMoving();
        } else {
            // The index moves on before the pause, wrapping at the end: with three points, 2
            // becomes (2 + 1) % 3 = 0. Left on the reached point, the arrival test would stay true
            // and restart the pause on each update.
            pointId = (pointId + 1) % static_cast<int>(points.size());
            idleCase.KillActive();
            idleCase = Tween::DelayedCall(enemy->Stats()->PatrollingIdleDuration(), [this] { GoToPoint(); });
        }
    }
    Engine::NavMeshAgent* agent = enemy->NavMeshAgent();
    if (enemy->Animator() && agent) {
        const float speed =
            agent->speed > 0.0f ? Engine::Vectors::Magnitude(agent->velocity()) / agent->speed : 0.0f;
        enemy->Animator()->SetFloat(ANIMATOR_SPEED_HASH, speed * enemy->Stats()->PatrollingMutliplier());
    }
}

void PatrollingState::OnEnd() {
    Target()->StopMoving();
    // Otherwise the delayed call could set the enemy walking after it has left this state.
    idleCase.KillActive();
}

}  // namespace Lumaris::Enemy

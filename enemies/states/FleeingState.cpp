/*
 * Sends the enemy to randomly drawn points and feeds its speed to the animator. OnStart picks the
 * first point, and OnUpdate draws another when the current one is reached or the player gets near
 * it. The navigation test goes through a replaceable sampler.
 */
#include "enemies/states/FleeingState.h"

#include "enemies/BaseEnemyBehavior.h"
#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/math/VectorMath.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"

namespace Lumaris::Enemy {

namespace {

// The hit is discarded: callers learn whether the mesh is near, not where, so an accepted point
// can lie slightly off it.
bool SampleNavMesh(const Engine::Vector3& point, float maxDistance) {
    Engine::NavMeshHit hit;
    return Engine::NavMesh::SamplePosition(point, hit, maxDistance, Engine::NavMesh::AllAreas);
}

}  // namespace

FleeingState::FleeingState(Ironpact::BaseEnemyBehavior* enemy)
    : StateBehavior(enemy),
      ANIMATOR_SPEED_HASH(Engine::Animator::StringToHash("Movement Speed")),
      sampler(SampleNavMesh) {}

void FleeingState::OnStart() {
    if (Engine::NavMeshAgent* agent = Target()->NavMeshAgent()) {
        agent->speed = Target()->Stats()->MoveSpeed();
    }
    FleeToNewPoint();
}

void FleeingState::FleeToNewPoint() {
    fleePoint = GetRandomPointOnLevel();
    Target()->MoveToPoint(fleePoint);
}

Engine::Vector3 FleeingState::GetRandomPointOnLevel() const {
    const Ironpact::BaseEnemyBehavior* enemy = Target();
    const float attackDistance = enemy->Stats()->AttackDistance();
    for (int attempt = 0; attempt < MAX_ATTEMPTS; ++attempt) {
        Engine::Vector3 direction = Engine::Random::onUnitSphere();
        // Flattening without normalizing again shortens the step: direction (0.6, 0.8, 0) with a
        // draw of 50 gives a point 30 units away.
        direction.y = 0.0f;
        const Engine::Vector3 candidate =
            enemy->Position() + direction * static_cast<float>(Engine::Random::Range(10, 100));
        if (sampler(candidate, SAMPLE_DISTANCE) &&
            Engine::Vectors::Distance(candidate, enemy->TargetPosition()) > attackDistance) {
            return candidate;
        }
    }
    // When no attempt succeeds, the enemy's own position is returned. Its distance is then 0,
    // within ARRIVAL_DISTANCE, so the next OnUpdate draws again.
    return enemy->Position();
}

void FleeingState::OnUpdate() {
    Ironpact::BaseEnemyBehavior* enemy = Target();
    if (Engine::Vectors::Distance(enemy->Position(), fleePoint) <= ARRIVAL_DISTANCE ||
        Engine::Vectors::Distance(enemy->TargetPosition(), fleePoint) <= enemy->Stats()->FleeDistance()) {
        FleeToNewPoint();
    }
    Engine::NavMeshAgent* agent = enemy->NavMeshAgent();
    const float moveSpeed = enemy->Stats()->MoveSpeed();
    if (enemy->Animator() && agent) {
        enemy->Animator()->SetFloat(
            ANIMATOR_SPEED_HASH,
            moveSpeed > 0.0f ? Engine::Vectors::Magnitude(agent->velocity()) / moveSpeed : 0.0f);
    }
}

void FleeingState::OnEnd() {
    Target()->StopMoving();
}

}  // namespace Lumaris::Enemy

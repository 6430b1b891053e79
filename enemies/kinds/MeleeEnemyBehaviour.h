/*
 * Declares the close-combat enemy and its temporary slowdown. The swing lock and the slowdown are
 * separate states: the first ends with the animation, the second with its own timer, so either can
 * outlast the other.
 */
#pragma once

#include "core/utils/DuoFloat.h"
#include "enemies/BaseEnemyBehavior.h"

namespace Lumaris::Ironpact {

// The bat kind: runs up and swings, slowed for a moment after each swing.
class MeleeEnemyBehaviour : public BaseEnemyBehavior {
public:
    static const int HIT_PARTICLE_HASH;

    float hitRadius = 1.5f;
    // A range in seconds, from which each slowdown draws its length.
    DuoFloat slowDownDuration;
    // Factor on the move speed from the stats; 1 would mean no slowdown.
    float slowDownSpeedMult = 0.5f;
    Engine::Ref<Engine::Transform> hitParticlePosition;

    void FixedUpdate() override;
    void Attack() override;
    void OnAnimatorCallback(EnemyCallbackType enemyCallbackType) override;
    void TakeDamage(float damage, const Engine::Vector3& projectilePosition,
                    const Engine::Vector3& projectileDirection) override;

    void ApplySlowDown();
    void DisableSlowDown();
    bool IsHitting() const { return isHitting; }
    bool IsSlowRunning() const { return isSlowRunning; }

private:
    // Seconds left, meaningful only while isSlowRunning is set.
    float slowRunningTimer = 0.0f;
    bool isHitting = false;
    bool isSlowRunning = false;
};
IRONPACT_REFLECT_DERIVED(MeleeEnemyBehaviour, BaseEnemyBehavior, hitRadius, slowDownDuration,
                         slowDownSpeedMult, hitParticlePosition)

}  // namespace Lumaris::Ironpact

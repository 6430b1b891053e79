/*
 * Declares a homing bolt whose launch builds its own target list. The hit count and that list
 * together decide when it ends.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "core/tween/TweenHandle.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Ref.h"
#include "engine/util/StringHash.h"
#include "gameplay/projectiles/PlayerBulletBehavior.h"

namespace Lumaris::Ironpact {

// A lightning bolt that hops from enemy to enemy, nearest to the character first, stunning each; every
// hop after the first deals 30% of the first hit.
class TeslaBulletBehavior : public PlayerBulletBehavior {
public:
    static inline const std::int32_t PARTICLE_HIT_HASH = Engine::StringHash::Of("Tesla Hit");
    static inline const std::int32_t PARTICLE_WALL_HIT_HASH = Engine::StringHash::Of("Tesla Wall Hit");
    static constexpr float HOP_DAMAGE_FACTOR = 0.3f;
    static constexpr float TURN_RADIANS_PER_SECOND = 10.0f;

    Engine::Ref<Engine::TrailRenderer> trailRenderer;

    // The extra stun parameter makes this a separate function, not an override. Through a base
    // pointer the five-argument version would run and collect no targets.
    void Initialise(float damage, float speed, IEnemyBehavior* currentTarget, float autoDisableTime,
                    bool autoDisableOnHit, float stunDuration);
    // Initialise doesn't reset the goal, so a reused bolt keeps the last one set. Zero or less
    // ends the bolt on its first physics step.
    void SetTargetsHitGoal(int goal) { targetsHitGoal = goal; }
    void FixedUpdate() override;
    void OnDisable() override;
    std::string MissingReference() const override;

    int HitsPerformed() const { return hitsPerformed; }
    // Enemies still to be visited; it falls as they are hit, die or vanish.
    std::size_t TargetCount() const { return targets.size(); }

protected:
    void OnEnemyHitted(IEnemyBehavior& enemy) override;
    void OnObstacleHitted() override;

private:
    void CollectTargets();
    void TurnToward(const Engine::Vector3& point);
    bool IsDone() const;
    void DisableBullet();
    void ClearTrail();

    // Nearest first, with the front entry as the current goal. Handles are used because an enemy
    // may disappear during the flight.
    std::vector<EnemyHandle> targets;
    int targetsHitGoal = 1;
    int hitsPerformed = 0;
    float stunDuration = 0.0f;
    TweenCaseHandle scaleTweenCase;
};
IRONPACT_REFLECT(TeslaBulletBehavior, trailRenderer)

}  // namespace Lumaris::Ironpact

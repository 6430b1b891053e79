/*
 * Declares a bullet that reuses the base's flight and damage and customises launch, enemy hit and
 * wall hit. Subclasses can reach ClearTrail but inherit the rest unchanged.
 */
#pragma once

#include <cstdint>

#include "engine/reflect/Reflect.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Ref.h"
#include "engine/util/StringHash.h"
#include "gameplay/projectiles/PlayerBulletBehavior.h"

namespace Lumaris::Ironpact {

// A bullet with a trail: a spark on the enemy it hits, another on a wall.
class MinigunBulletBehavior : public PlayerBulletBehavior {
public:
    static inline const std::int32_t PARTICLE_HIT_HASH = Engine::StringHash::Of("Minigun Hit");
    static inline const std::int32_t PARTICLE_WAll_HIT_HASH = Engine::StringHash::Of("Minigun Wall Hit");

    // Must be assigned: MissingReference reports it when unset, though ClearTrail tolerates a
    // missing one.
    Engine::Ref<Engine::TrailRenderer> trailRenderer;

    void Initialise(float damage, float speed, IEnemyBehavior* currentTarget, float autoDisableTime,
                    bool autoDisableOnHit) override;
    std::string MissingReference() const override;

protected:
    void OnEnemyHitted(IEnemyBehavior& enemy) override;
    // Extends the base version, which switches the bullet off, so an override should still call
    // it.
    void OnObstacleHitted() override;
    void ClearTrail();
};
IRONPACT_REFLECT(MinigunBulletBehavior, trailRenderer)

}  // namespace Lumaris::Ironpact

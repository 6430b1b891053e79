/*
 * Declares a pellet that keeps the base's flight and damage and adds a scale tween, whose handle
 * has to be stopped whenever the pellet is disabled.
 */
#pragma once

#include <cstdint>

#include "core/tween/TweenHandle.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Ref.h"
#include "engine/util/StringHash.h"
#include "gameplay/projectiles/PlayerBulletBehavior.h"

namespace Lumaris::Ironpact {

// A shotgun pellet: grows from a speck as it leaves the barrel and stuns the enemy it hits briefly.
class ShotgunBulletBehavior : public PlayerBulletBehavior {
public:
    static inline const std::int32_t PARTICLE_HIT_HASH = Engine::StringHash::Of("Shotgun Hit");
    static inline const std::int32_t PARTICLE_WALL_HIT_HASH = Engine::StringHash::Of("Shotgun Wall Hit");
    // Seconds passed to the enemy's Stun on each hit.
    static constexpr float STUN_DURATION = 0.1f;

    Engine::Ref<Engine::TrailRenderer> trailRenderer;
    Engine::Ref<Engine::Transform> graphicsTransform;

    void Initialise(float damage, float speed, IEnemyBehavior* currentTarget, float autoDisableTime,
                    bool autoDisableOnHit) override;
    // Must still call the base version, which stops the time-limit call.
    void OnDisable() override;
    // Gives a message only while trailRenderer is unset; graphicsTransform isn't checked.
    std::string MissingReference() const override;

protected:
    void OnEnemyHitted(IEnemyBehavior& enemy) override;
    void OnObstacleHitted() override;

private:
    void ClearTrail();

    // Kept so that a relaunch or a disable can stop growth that hasn't finished.
    TweenCaseHandle scaleTweenCase;
};
IRONPACT_REFLECT(ShotgunBulletBehavior, trailRenderer, graphicsTransform)

}  // namespace Lumaris::Ironpact

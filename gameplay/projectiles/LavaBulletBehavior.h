#pragma once

#include <cstdint>

#include "core/tween/TweenHandle.h"
#include "core/utils/DuoFloat.h"
#include "core/utils/DuoInt.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Ref.h"
#include "engine/util/StringHash.h"
#include "gameplay/projectiles/PlayerBulletBehavior.h"

namespace Lumaris::Ironpact {

class ICharacterBehaviour;

// A lava shell: arcs to a point near its target (farther shots arc higher) and bursts there, hurting
// every living enemy in its radius, most at the centre. A wall it touches on the way hides it, but the
// burst still comes when the arc ends.
class LavaBulletBehavior : public PlayerBulletBehavior {
public:
    static inline const std::int32_t SPLASH_PARTICLE_HASH = Engine::StringHash::Of("Lava Hit");
    static inline const std::int32_t WALL_SPLASH_PARTICLE_HASH = Engine::StringHash::Of("Lava Wall Hit");
    static constexpr float LANDING_SCATTER = 0.6f;
    static constexpr float SOUND_AT_FLIGHT_PART = 0.8f;

    Engine::Ref<Engine::ParticleSystem> trailParticleSystem;

    void Initialise(const DuoInt& damageRange, float speed, IEnemyBehavior* currentTarget,
                    float autoDisableTime, bool autoDisableOnHit, float shootingRadius,
                    ICharacterBehaviour* characterBehaviour, const DuoFloat& bulletHeight,
                    float explosionRadius);
    // The arc moves the shell; it never flies straight.
    void FixedUpdate() override {}
    void Update() override;
    void OnDisable() override;

    const Engine::Vector3& LandingPoint() const { return landingPoint; }
    float FlightTime() const { return flightTime; }
    // Touched a wall: hidden until the arc ends.
    bool IsHidden() const { return isHidden; }

protected:
    void OnEnemyHitted(IEnemyBehavior& enemy) override;
    void OnObstacleHitted() override;

private:
    void Explode();
    void SetShown(bool shown);
    void KillArc();

    float explosionRadius = 0.0f;
    DuoInt damageValue;
    Engine::Vector3 landingPoint{0.0f};
    float flightTime = 0.0f;
    TweenCaseHandle movementTween;
    TweenCaseHandle soundCall;
    Engine::Vector3 position{0.0f};
    Engine::Vector3 prevPosition{0.0f};
    bool isHidden = false;
};
IRONPACT_REFLECT(LavaBulletBehavior, trailParticleSystem)

}  // namespace Lumaris::Ironpact

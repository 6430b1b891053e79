#pragma once

#include <vector>

#include "enemies/BaseEnemyBehavior.h"
#include "enemies/bosses/BossSniperLaserLine.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/RecordRef.h"
#include "engine/math/Color.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/MeshRenderer.h"

namespace Lumaris::Ironpact {

// The sniper boss walks between its patrol points and, at each, shows a ricocheting laser (yellow, then
// red) before a shot that retraces the laser's bounces.
class BossSniperBehavior : public BaseEnemyBehavior {
public:
    static constexpr float LASER_LENGTH = 300.0f;
    static constexpr float BOUNCE_BACK_OFF = 0.2f;
    // A bounce this close to head-on (or grazing) ends the chain.
    static constexpr float STRAIGHT_BOUNCE_DOT = 0.96f;
    static constexpr float BULLET_DISTANCE = 1000.0f;

    // Template values.
    Engine::RecordRef<Engine::ObjectTemplate> bulletPrefab;
    float bulletSpeed = 30.0f;
    Engine::Ref<Engine::Transform> shootingPoint;
    Engine::Ref<Engine::ParticleSystem> gunFireParticle;
    int collisionLayer = 0;
    std::vector<Engine::Ref<Engine::MeshRenderer>> laserRenderers;
    float yellowAimingDuration = 1.0f;
    float redAimingDuration = 0.5f;
    bool canAimDuringRedLaserStage = false;
    float laserThickness = 0.08f;
    Engine::Color yellowLaserColor{1.0f, 0.85f, 0.1f, 1.0f};
    Engine::Color redLaserColor{1.0f, 0.1f, 0.1f, 1.0f};
    Engine::Ref<Engine::GameObject> auraParticle;

    void Awake() override;
    void Initialise() override;
    void FixedUpdate() override;
    void OnDeath() override;
    void OnAnimatorCallback(EnemyCallbackType enemyCallbackType) override;
    void Attack() override;

    void MakeLaserYellow() const;
    void MakeLaserRed() const;
    void EnableLaser() const;
    void DisableLaser() const;
    // Traces the laser from the muzzle toward the player, bouncing on `collisionLayer`, and shows it.
    void AimLaser() { TraceLaser(true); }
    // A new aim: the bounce points of the last one are no longer the shot's path.
    void ClearLaserHitPoints();

    float YellowLaserAinimgDuration() const { return yellowAimingDuration; }
    float RedLaserAimingDuration() const { return redAimingDuration; }
    bool CanAimDuringRedLaserStage() const { return canAimDuringRedLaserStage; }
    const std::vector<Engine::Vector3>& LaserHitPoints() const { return lasetHitPoints; }
    const std::vector<BossSniperLaserLine>& Lasers() const { return lasers; }

private:
    void TraceLaser(bool show);
    void Shoot();

    std::vector<BossSniperLaserLine> lasers;
    std::vector<Engine::Vector3> lasetHitPoints;
    bool hasTracedAim = false;
};

IRONPACT_REFLECT_DERIVED(BossSniperBehavior, BaseEnemyBehavior, bulletPrefab, bulletSpeed, shootingPoint,
                         gunFireParticle, collisionLayer, laserRenderers, yellowAimingDuration,
                         redAimingDuration, canAimDuringRedLaserStage, laserThickness, yellowLaserColor,
                         redLaserColor, auraParticle)

}  // namespace Lumaris::Ironpact

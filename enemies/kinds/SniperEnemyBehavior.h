/*
 * Declares the sniper's tunable parts and the laser calls around its attack. The reflected fields
 * hold the setup, while laserRed is the only state the class itself changes as the laser moves
 * from alert to red.
 */
#pragma once

#include "enemies/BaseEnemyBehavior.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/RecordRef.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"

namespace Lumaris::Ironpact {

// The sniper kind: a laser warns in yellow, then red, then the shot.
class SniperEnemyBehavior : public BaseEnemyBehavior {
public:
    // Length of the beam when its ray meets nothing.
    static constexpr float LASER_LENGTH = 150.0f;
    static constexpr float LASER_WIDTH = 0.05f;
    // Handed to the bullet as its travel limit; at 200 it reaches past the 150 of the longest
    // beam.
    static constexpr float BULLET_SELF_DESTROY_DISTANCE = 200.0f;

    // Muzzle of both beam and bullet. While it is null, AimLaser and the Hit callback do nothing.
    Engine::Ref<Engine::Transform> weaponExit;
    Engine::Ref<Engine::Transform> laserTransform;
    // Takes only the colour; moving and switching the beam go through laserTransform, and each is
    // checked for null separately.
    Engine::Ref<Engine::MeshRenderer> laserRenderer;
    Engine::Color alertColor = Engine::Color::yellow;
    Engine::Color redColor = Engine::Color::red;
    Engine::RecordRef<Engine::ObjectTemplate> bulletPrefab;
    float bulletSpeed = 40.0f;
    float hitCooldown = 0.0f;
    int targetLayer = 0;
    float yellowAimingDuration = 1.0f;
    float redAimingDuration = 0.5f;
    bool isRedStatic = false;
    Engine::Ref<Engine::ParticleSystem> gunFireParticle;

    Engine::Transform* WeaponExit() const { return weaponExit.Get(); }
    Engine::Transform* LaserTransform() const { return laserTransform.Get(); }
    float YellowAimingDuration() const { return yellowAimingDuration; }
    float RedAimingDuration() const { return redAimingDuration; }
    bool IsRedStatic() const { return isRedStatic; }

    void Awake() override;
    void Update() override;
    void Attack() override;
    void OnAnimatorCallback(EnemyCallbackType enemyCallbackType) override;

    void EnableLaser();
    void MakeLaserRed();
    void DisableLaser();
    void AimLaser();
    bool IsLaserRed() const { return laserRed; }

private:
    void SetLaserColor(const Engine::Color& color);
    // Set by MakeLaserRed and cleared by EnableLaser. DisableLaser leaves it as it was.
    bool laserRed = false;
};
IRONPACT_REFLECT_DERIVED(SniperEnemyBehavior, BaseEnemyBehavior, weaponExit, laserTransform, laserRenderer,
                         alertColor, redColor, bulletPrefab, bulletSpeed, hitCooldown, targetLayer,
                         yellowAimingDuration, redAimingDuration, isRedStatic, gunFireParticle)

}  // namespace Lumaris::Ironpact

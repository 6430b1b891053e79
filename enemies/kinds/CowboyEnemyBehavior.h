/*
 * Declares an enemy with two separately placed guns that share one bullet prefab and speed. The
 * animation callback chooses the side, and a private helper does the firing for both.
 */
#pragma once

#include "enemies/BaseEnemyBehavior.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/RecordRef.h"
#include "engine/particles/ParticleSystem.h"

namespace Lumaris::Ironpact {

// The two-pistol kind: each hand's key frame fires that hand's gun.
class CowboyEnemyBehavior : public BaseEnemyBehavior {
public:
    // Passed to every shot of either gun as its distance limit.
    static constexpr float BULLET_SELF_DESTROY_DISTANCE = 200.0f;

    Engine::RecordRef<Engine::ObjectTemplate> bulletPrefab;
    float bulletSpeed = 20.0f;
    // Each side has its own muzzle and particle; a side with no muzzle fires nothing.
    Engine::Ref<Engine::Transform> leftShootPoint;
    Engine::Ref<Engine::ParticleSystem> leftGunFireParticle;
    Engine::Ref<Engine::Transform> rightShootPoint;
    Engine::Ref<Engine::ParticleSystem> rightGunFireParticle;

    void FixedUpdate() override;
    void Attack() override;
    void OnAnimatorCallback(EnemyCallbackType enemyCallbackType) override;

private:
    void ShootFrom(Engine::Transform* shootPoint, Engine::ParticleSystem* fireParticle);
};
IRONPACT_REFLECT_DERIVED(CowboyEnemyBehavior, BaseEnemyBehavior, bulletPrefab, bulletSpeed, leftShootPoint,
                         leftGunFireParticle, rightShootPoint, rightGunFireParticle)

}  // namespace Lumaris::Ironpact

#pragma once

#include "core/utils/DuoInt.h"
#include "enemies/BaseEnemyBehavior.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/RecordRef.h"
#include "engine/particles/ParticleSystem.h"

namespace Lumaris::Ironpact {

// The shotgun kind: a fan of pellets, the first straight, the others turned left or right.
class ShotgunerEnemyBehavior : public BaseEnemyBehavior {
public:
    Engine::Ref<Engine::Transform> shootPoint;
    Engine::Ref<Engine::ParticleSystem> shootParticle;
    Engine::Ref<Engine::ParticleSystem> reloadParticle;
    Engine::RecordRef<Engine::ObjectTemplate> bulletPrefab;
    float bulletSpeed = 20.0f;
    float spreadAngle = 30.0f;
    DuoInt bulletsCount{3, 5};

    void FixedUpdate() override;
    void Attack() override;
    void OnAnimatorCallback(EnemyCallbackType enemyCallbackType) override;

    // The turn of each pellet about its vertical axis, in degrees: 0 for the first.
    std::vector<float> RollSpread(int pellets) const;

private:
    void Shoot();
};
IRONPACT_REFLECT_DERIVED(ShotgunerEnemyBehavior, BaseEnemyBehavior, shootPoint, shootParticle, reloadParticle,
                         bulletPrefab, bulletSpeed, spreadAngle, bulletsCount)

}  // namespace Lumaris::Ironpact

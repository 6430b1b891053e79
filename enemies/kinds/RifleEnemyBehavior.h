#pragma once

#include "enemies/BaseEnemyBehavior.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/RecordRef.h"
#include "engine/particles/ParticleSystem.h"

namespace Lumaris::Ironpact {

// The rifle kind: a three-round burst, one bullet per key frame of its shooting animation, over when
// the animation ends.
class RifleEnemyBehavior : public BaseEnemyBehavior {
public:
    static constexpr float BULLET_SELF_DESTROY_DISTANCE = 200.0f;

    Engine::Ref<Engine::Transform> shootingPoint;
    Engine::RecordRef<Engine::ObjectTemplate> bulletPrefab;
    float bulletSpeed = 20.0f;
    Engine::Ref<Engine::ParticleSystem> gunFireParticle;

    void FixedUpdate() override;
    void Attack() override;
    void OnAnimatorCallback(EnemyCallbackType enemyCallbackType) override;
};
IRONPACT_REFLECT_DERIVED(RifleEnemyBehavior, BaseEnemyBehavior, shootingPoint, bulletPrefab, bulletSpeed,
                         gunFireParticle)

}  // namespace Lumaris::Ironpact

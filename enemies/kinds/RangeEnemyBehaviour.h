/*
 * Declares the single-shot enemy. Its usual attack runs from Attack through the animation
 * callback, while PerformHit has its own guard flag and its own delayed call. The bullet, muzzle,
 * flash and reload setting come in through reflection.
 */
#pragma once

#include "enemies/BaseEnemyBehavior.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/RecordRef.h"
#include "engine/particles/ParticleSystem.h"

namespace Lumaris::Ironpact {

// The pistol kind: one aimed bullet per shot.
class RangeEnemyBehaviour : public BaseEnemyBehavior {
public:
    static const int ANIMATOR_SHOOT_HASH;
    // Distance limit handed to each bullet.
    static constexpr float BULLET_SELF_DESTROY_DISTANCE = 200.0f;

    Engine::RecordRef<Engine::ObjectTemplate> bulletPrefab;
    float bulletSpeed = 20.0f;
    float hitCooldown = 0.0f;
    int targetLayer = 0;
    // Both the bullet's starting point and the origin of its aim; no shot is fired without it.
    Engine::Ref<Engine::Transform> shootPointTransform;
    Engine::Ref<Engine::ParticleSystem> gunFireParticle;
    // Set as data; the code of this class only reports it through CanReload.
    bool canReload = false;

    bool CanReload() const { return canReload; }

    void Initialise() override;
    void FixedUpdate() override;
    void Attack() override;
    void OnAnimatorCallback(EnemyCallbackType enemyCallbackType) override;
    void TakeDamage(float damage, const Engine::Vector3& projectilePosition,
                    const Engine::Vector3& projectileDirection) override;
    // A second attack entry: stop, swing and shoot after a short wind-up.
    void PerformHit();
    void Unload() override;
    void OnDestroy() override;

private:
    // Guards PerformHit only; Attack does not look at it.
    bool isHitting = false;
    // Kept so the delayed call can be cancelled before this object goes away.
    TweenCaseHandle performHitCase;
};

IRONPACT_REFLECT_DERIVED(RangeEnemyBehaviour, BaseEnemyBehavior, bulletPrefab, bulletSpeed, hitCooldown,
                         targetLayer, shootPointTransform, gunFireParticle, canReload)

}  // namespace Lumaris::Ironpact

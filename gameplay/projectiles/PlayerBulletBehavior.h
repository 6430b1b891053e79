#pragma once

#include "core/tween/TweenHandle.h"
#include "engine/math/Types.h"
#include "engine/scene/Behaviour.h"
#include "gameplay/character/EnemyHandle.h"

namespace Lumaris::Ironpact {

// A pooled projectile of the player's guns: flies straight along its forward axis, hurts the first
// living enemy it touches and switches itself off on anything else. Switching the object off gives it
// back to its gun's pool.
class PlayerBulletBehavior : public Engine::Behaviour {
public:
    virtual void Initialise(float damage, float speed, IEnemyBehavior* currentTarget, float autoDisableTime,
                            bool autoDisableOnHit);
    void FixedUpdate() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnDisable() override;
    void OnDestroy() override;

    float Damage() const { return damage; }
    float Speed() const { return speed; }
    bool AutoDisableOnHit() const { return autoDisableOnHit; }

protected:
    virtual void OnEnemyHitted(IEnemyBehavior& enemy) = 0;
    virtual void OnObstacleHitted();
    // Straight flight by one physics step.
    void MoveForward();
    void SwitchOff();

    float damage = 0.0f;
    float speed = 0.0f;
    bool autoDisableOnHit = false;
    TweenCaseHandle disableTweenCase;
    EnemyHandle currentTarget;
};

}  // namespace Lumaris::Ironpact

#pragma once

#include <cstdint>

#include "core/tween/TweenHandle.h"
#include "enemies/IEnemyProjectile.h"
#include "engine/math/Types.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class Collider;
}

namespace Lumaris::Ironpact {

// The straight bullet of the enemies' guns. It is a kinematic trigger moved by code; each physics step
// first sweeps the way it is about to travel, so a fast bullet cannot jump over a thin wall or the
// player between two steps.
class EnemyBulletBehavior : public Engine::Behaviour, public IEnemyProjectile {
public:
    static const std::int32_t PARTICLE_HIT_HASH;
    static const std::int32_t PARTICLE_WALL_HIT_HASH;

    void Initialise(float damage, float speed, float selfDestroyDistance) override;
    void SelfDestroy();

    void FixedUpdate() override;
    void OnTriggerEnter(Engine::Collider& other) override;

    float Damage() const { return damage; }
    float Speed() const { return speed; }
    float SelfDestroyDistance() const { return selfDestroyDistance; }
    float DistanceTraveled() const { return distanceTraveled; }

protected:
    // What the bullet does when it meets a collider, whether found by the sweep or by the physics step.
    virtual void OnContact(Engine::Collider& other);
    // Moves by `offset` unless the sweep meets something on the way: then the bullet stops at the hit
    // and handles the contact. Answers whether the whole offset was travelled.
    bool SweepAndMove(const Engine::Vector3& offset, int layerMask);
    bool Sweep(const Engine::Vector3& start, const Engine::Vector3& offset, float length, int layerMask,
               Engine::RaycastHit& hit) const;
    static int ContactLayers();
    bool IsSpent() const;
    void PlayParticleHere(std::int32_t particleHash) const;

    float damage = 0.0f;
    float speed = 0.0f;
    float selfDestroyDistance = -1.0f;
    float distanceTraveled = 0.0f;
    TweenCaseHandle disableTweenCase;
};
IRONPACT_REFLECT(EnemyBulletBehavior)

}  // namespace Lumaris::Ironpact

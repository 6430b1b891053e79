/*
 * Aims and spawns enemy bullets. A shooter takes a point on the player from AimPoint, turns it
 * into a unit vector with Direction and hands that to Fire, which creates the bullet and passes on
 * its damage, speed and range.
 */
#include "enemies/EnemyShot.h"

#include "enemies/IEnemyProjectile.h"
#include "engine/math/Quaternions.h"
#include "engine/math/VectorMath.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace Lumaris::Ironpact {

Engine::Vector3 EnemyShot::AimPoint(const Engine::Vector3& playerPosition) {
    return playerPosition + Engine::Vector3{0.0f, AIM_HEIGHT, 0.0f};
}

Engine::Vector3 EnemyShot::Direction(const Engine::Vector3& from, const Engine::Vector3& to) {
    return Engine::Vectors::Normalized(to - from);
}

Engine::GameObject* EnemyShot::Fire(const Engine::ObjectTemplate* bulletPrefab, const Engine::Vector3& muzzle,
                                    const Engine::Vector3& direction, float damage, float speed,
                                    float selfDestroyDistance) {
    if (!bulletPrefab) {
        return nullptr;
    }
    // A zero direction, as when muzzle and target coincide, has no facing to turn to, so the
    // bullet keeps the identity rotation.
    const Engine::Quaternion rotation = direction == Engine::Vector3{0.0f}
                                            ? Engine::kIdentityRotation
                                            : Engine::Quaternions::LookRotation(direction);
    Engine::GameObject* bullet = Engine::Instantiate(*bulletPrefab, muzzle, rotation);
    if (auto* body = bullet->GetComponent<Engine::Rigidbody>()) {
        // Set before Initialise, so a projectile can still replace this velocity with its own.
        body->SetVelocity(direction * speed);
    }
    for (Engine::Component* component : bullet->GetComponents<Engine::Component>()) {
        // The interface is not an engine component type, so each component is tested by cast, and
        // every one that implements it is initialised.
        if (auto* projectile = dynamic_cast<IEnemyProjectile*>(component)) {
            projectile->Initialise(damage, speed, selfDestroyDistance);
        }
    }
    return bullet;
}

void EnemyShot::PlayParticle(Engine::ParticleSystem* particle) {
    if (particle) {
        particle->Play();
    }
}

}  // namespace Lumaris::Ironpact

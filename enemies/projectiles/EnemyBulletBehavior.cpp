/*
 * Moves an enemy bullet by code and settles what it hits. Each physics step sweeps the path ahead,
 * moves the bullet and passes a hit to OnContact, which trigger events reach as well. SelfDestroy
 * marks the bullet as spent, and both routes check that mark so that one bullet does not act
 * twice. Derived bullets can reuse the sweep with their own path and contact rules.
 */
#include "enemies/projectiles/EnemyBulletBehavior.h"

#include <algorithm>
#include <cmath>

#include "core/physics/PhysicsHelper.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/util/StringHash.h"
#include "gameplay/character/ICharacterBehaviour.h"
#include "presentation/particles/ParticlesController.h"

namespace Lumaris::Ironpact {

const std::int32_t EnemyBulletBehavior::PARTICLE_HIT_HASH = Engine::StringHash::Of("Shotgun Hit");
const std::int32_t EnemyBulletBehavior::PARTICLE_WALL_HIT_HASH = Engine::StringHash::Of("Shotgun Wall Hit");

// Clears the distance already flown and switches the object on, so it also readies a bullet that
// was inactive.
void EnemyBulletBehavior::Initialise(float bulletDamage, float bulletSpeed, float destroyDistance) {
    damage = bulletDamage;
    speed = bulletSpeed;
    selfDestroyDistance = destroyDistance;
    distanceTraveled = 0.0f;
    gameObject()->SetActive(true);
}

void EnemyBulletBehavior::SelfDestroy() {
    Engine::Destroy(gameObject());
}

bool EnemyBulletBehavior::IsSpent() const {
    return gameObject()->IsDestroying();
}

// Turns layer numbers into mask bits: layer 3 becomes 1 << 3, which is 8.
int EnemyBulletBehavior::ContactLayers() {
    const PhysicsHelper::Layers& layers = PhysicsHelper::Get();
    return (1 << layers.LAYER_PLAYER) | (1 << layers.LAYER_OBSTACLE) | (1 << layers.LAYER_GROUND);
}

void EnemyBulletBehavior::FixedUpdate() {
    if (IsSpent()) {
        return;
    }
    const float step = speed * Engine::Time::fixedDeltaTime;
    // False means the contact used the bullet up, so there is no distance left to count.
    if (!SweepAndMove(transform()->forward() * step, ContactLayers())) {
        return;
    }
    // Exactly -1 means no limit. Otherwise a limit of 200 at 0.8 per step ends the flight after
    // about 250 steps.
    if (selfDestroyDistance != -1.0f) {
        distanceTraveled += step;
        if (distanceTraveled >= selfDestroyDistance) {
            SelfDestroy();
        }
    }
}

bool EnemyBulletBehavior::SweepAndMove(const Engine::Vector3& offset, int layerMask) {
    const Engine::Vector3 start = transform()->position();
    const float length = Engine::Vectors::Magnitude(offset);
    Engine::RaycastHit hit;
    // A zero offset has no direction to sweep and would make the division below divide by zero.
    if (length > 0.0f && Sweep(start, offset, length, layerMask, hit)) {
        // The bullet is put at the hit before the contact is handled, so effects play there. An
        // offset 0.8 long with a hit at 0.2 moves it a quarter of the way.
        transform()->SetPosition(start + offset * (hit.distance / length));
        OnContact(*hit.collider);
        // A collider the bullet passes through does not stop it.
        if (!IsSpent()) {
            transform()->SetPosition(start + offset);
            return true;
        }
        return false;
    }
    transform()->SetPosition(start + offset);
    return true;
}

void EnemyBulletBehavior::PlayParticleHere(std::int32_t particleHash) const {
    if (const auto particle = ParticlesController::PlayParticle(particleHash)) {
        particle->SetPosition(transform()->position());
    }
}

// The bullet's own sphere is swept when it has one, so the sweep finds what its trigger would touch.
bool EnemyBulletBehavior::Sweep(const Engine::Vector3& start, const Engine::Vector3& offset, float length,
                                int layerMask, Engine::RaycastHit& hit) const {
    // Without an enabled sphere the bullet is treated as a point and a plain ray is used.
    const auto* sphere = GetComponent<Engine::SphereCollider>();
    if (!sphere || !sphere->enabled()) {
        return Engine::Physics::Raycast(start, offset, hit, length, layerMask,
                                        Engine::QueryTriggerInteraction::Collide);
    }
    const Engine::Vector3 scale = transform()->lossyScale();
    // The largest axis counts, without its sign: radius 0.1 at scale (1, 2, -3) gives 0.3.
    const float radius =
        sphere->radius() * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    // Trigger colliders are asked for too, in both kinds of query, whatever the global setting is.
    return Engine::Physics::SphereCast(start + transform()->rotation() * sphere->center(), radius, offset,
                                       hit, length, layerMask, Engine::QueryTriggerInteraction::Collide);
}

// The sweep may already have handled a contact in this step; the check keeps a spent bullet from
// dealing damage again.
void EnemyBulletBehavior::OnTriggerEnter(Engine::Collider& other) {
    if (!IsSpent()) {
        OnContact(other);
    }
}

void EnemyBulletBehavior::OnContact(Engine::Collider& other) {
    const int layer = other.gameObject()->layer();
    if (layer == PhysicsHelper::LAYER_PLAYER()) {
        ICharacterBehaviour* character = other.gameObject()->GetComponent<ICharacterBehaviour>();
        // A player-layer collider without a character does not spend the bullet, so it flies on.
        if (!character) {
            return;
        }
        // The effect depends on the answer of TakeDamage, but the bullet is spent either way.
        if (character->TakeDamage(damage)) {
            PlayParticleHere(PARTICLE_HIT_HASH);
        }
        SelfDestroy();
    } else if (layer == PhysicsHelper::LAYER_OBSTACLE() || layer == PhysicsHelper::LAYER_GROUND()) {
        SelfDestroy();
        PlayParticleHere(PARTICLE_WALL_HIT_HASH);
    }
}

}  // namespace Lumaris::Ironpact

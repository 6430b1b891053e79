/*
 * Wraps one Bullet body and keeps its settings in plain fields, which are pushed into Bullet again
 * when a setter changes them. Enabling and disabling register the body with PhysicsWorld and take
 * it out. Settings and velocities can be set at any time, while forces and sleep act only on a
 * dynamic body in the simulation. The pose is read from Bullet while simulated and from the
 * transform otherwise, and moves are written to the transform.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

namespace Engine {
namespace {

using BulletConvert::FromBullet;
using BulletConvert::ToBullet;

// Bullet treats a mass of 0 as static, so a dynamic body's mass is kept above it.
constexpr float kMinimumMass = 1e-4f;

}  // namespace

// The body exists from construction, with an empty shape as placeholder, so setters work before
// any collider is attached. The shapes are declared before the body, so they outlive it on
// destruction.
Rigidbody::Rigidbody()
    : emptyShape_(std::make_unique<btEmptyShape>()),
      body_(std::make_unique<btRigidBody>(
          btRigidBody::btRigidBodyConstructionInfo(mass_, nullptr, emptyShape_.get(), btVector3(1, 1, 1)))) {}

Rigidbody::~Rigidbody() {
    // The body must leave the world before its members are freed.
    if (inWorld_) {
        PhysicsWorld::Get().RemoveRigidbody(*this);
    }
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Get().AddRigidbody(*this);
}

void Rigidbody::OnDisable() {
    if (inWorld_) {
        PhysicsWorld::Get().RemoveRigidbody(*this);
    }
}

// Being registered is not enough: Bullet gives a body a broadphase handle only while it is in a
// dynamics world.
bool Rigidbody::InSimulation() const {
    return inWorld_ && body_->getBroadphaseHandle() != nullptr;
}

void Rigidbody::SetMass(float mass) {
    mass_ = std::max(kMinimumMass, mass);
    ApplyMassProperties();
}

void Rigidbody::SetDrag(float drag) {
    drag_ = std::max(0.0f, drag);
    ApplyDamping();
}

void Rigidbody::SetAngularDrag(float angularDrag) {
    angularDrag_ = std::max(0.0f, angularDrag);
    ApplyDamping();
}

void Rigidbody::SetUseGravity(bool useGravity) {
    useGravity_ = useGravity;
    ApplyMassProperties();
}

void Rigidbody::SetIsKinematic(bool isKinematic) {
    if (isKinematic_ == isKinematic) {
        return;
    }
    isKinematic_ = isKinematic;
    // Bullet sorts bodies into dynamic and non-dynamic when they are added, so a body in the world
    // is rebuilt instead of just changing its flags.
    if (inWorld_) {
        PhysicsWorld::Get().RebuildObject(*gameObject());
    } else {
        ApplyMassProperties();
    }
}

// Bullet's damping is the fraction of velocity lost per second. A drag of 1 gives 1 - exp(-1),
// about 0.632, which leaves 0.368 after one second and 0.135 after two. With drag never negative
// the result stays within Bullet's 0 to 1 range.
void Rigidbody::ApplyDamping() {
    body_->setDamping(1.0f - std::exp(-drag_), 1.0f - std::exp(-angularDrag_));
}

void Rigidbody::ApplyMassProperties() {
    btRigidBody& rigid = *body_;
    int flags = rigid.getCollisionFlags();
    if (isKinematic_) {
        // A zero mass makes Bullet set the static flag, so the collision flags must be written
        // after this call.
        rigid.setMassProps(0.0f, btVector3(0, 0, 0));
        // A body that is only kinematic (not static) gets its velocity from its moves, so it pushes.
        flags = (flags | btCollisionObject::CF_KINEMATIC_OBJECT) & ~btCollisionObject::CF_STATIC_OBJECT;
        rigid.setCollisionFlags(flags);
        rigid.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        // Stands in as the inertia while there are no collider shapes to compute it from.
        btVector3 inertia(mass_, mass_, mass_);
        if (compound_ && compound_->getNumChildShapes() > 0) {
            compound_->calculateLocalInertia(mass_, inertia);
        }
        rigid.setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        // Follows the flags because a positive mass clears the static bit that the saved flags may
        // still hold.
        rigid.setMassProps(mass_, inertia);
        // Only a forced change leaves DISABLE_DEACTIVATION; setActivationState would be ignored
        // and the body would never sleep.
        if (rigid.getActivationState() == DISABLE_DEACTIVATION) {
            rigid.forceActivationState(ACTIVE_TAG);
        }
    }
    rigid.updateInertiaTensor();
    const bool gravityOn = useGravity_ && !isKinematic_;
    if (gravityOn) {
        // Bullet stores gravity as a force computed from the current mass, so it is set after the
        // mass and again whenever the mass changes.
        rigid.setFlags(rigid.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        rigid.setGravity(ToBullet(PhysicsWorld::Get().gravity()));
    } else {
        // Without this flag Bullet would give the body the world's gravity again when it is added
        // or the world's gravity changes.
        rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rigid.setGravity(btVector3(0, 0, 0));
    }
}

Vector3 Rigidbody::velocity() const {
    return FromBullet(body_->getLinearVelocity());
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    body_->setLinearVelocity(ToBullet(velocity));
    // Bullet does not move a sleeping body, so the new velocity needs it awake.
    if (InSimulation() && !isKinematic_) {
        body_->activate(true);
    }
}

Vector3 Rigidbody::angularVelocity() const {
    // Bullet works in radians per second; the engine's side uses degrees.
    return glm::degrees(FromBullet(body_->getAngularVelocity()));
}

void Rigidbody::SetAngularVelocity(const Vector3& degreesPerSecond) {
    body_->setAngularVelocity(ToBullet(glm::radians(degreesPerSecond)));
    if (InSimulation() && !isKinematic_) {
        body_->activate(true);
    }
}

Vector3 Rigidbody::position() const {
    return InSimulation() ? FromBullet(body_->getWorldTransform().getOrigin()) : transform()->position();
}

Quaternion Rigidbody::rotation() const {
    return InSimulation() ? FromBullet(body_->getWorldTransform().getRotation()) : transform()->rotation();
}

void Rigidbody::MovePosition(const Vector3& position) {
    transform()->SetPosition(position);
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    transform()->SetRotation(rotation);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (!InSimulation() || isKinematic_) {
        return;
    }
    btRigidBody& rigid = *body_;
    switch (mode) {
        case ForceMode::Force:
            rigid.applyCentralForce(ToBullet(force));
            break;
        case ForceMode::Acceleration:
            // Multiplying by the mass cancels Bullet's division: an acceleration of 3 on a mass of
            // 2 becomes a force of 6, which again accelerates it by 3.
            rigid.applyCentralForce(ToBullet(force * mass_));
            break;
        case ForceMode::Impulse:
            rigid.applyCentralImpulse(ToBullet(force));
            break;
        case ForceMode::VelocityChange:
            // Added directly to the velocity, so the mass plays no part.
            rigid.setLinearVelocity(rigid.getLinearVelocity() + ToBullet(force));
            break;
    }
    rigid.activate(true);
}

// With force 100, radius 10, the explosion at the origin, the body at (3, 0, 0) and an upwards
// modifier of 4, the falloff is 1 - 3/10 = 0.7. The direction is (3, 4, 0) / 5, so the push is
// (42, 56, 0). The falloff uses the real centre; only the direction uses the lowered one.
void Rigidbody::AddExplosionForce(float explosionForce, const Vector3& explosionPosition,
                                  float explosionRadius, float upwardsModifier, ForceMode mode) {
    if (!InSimulation() || isKinematic_) {
        return;
    }
    const Vector3 center = position();
    const float distance = glm::length(center - explosionPosition);
    if (explosionRadius > 0.0f && distance > explosionRadius) {
        return;
    }
    const float falloff = explosionRadius > 0.0f ? 1.0f - distance / explosionRadius : 1.0f;
    Vector3 direction = center - (explosionPosition - Vector3(0.0f, upwardsModifier, 0.0f));
    const float length = glm::length(direction);
    // A body right at the lowered centre has no direction to normalise and is pushed straight up.
    direction = length > 1e-6f ? direction / length : Vectors::up;
    AddForce(direction * explosionForce * falloff, mode);
}

void Rigidbody::Sleep() {
    if (!InSimulation() || isKinematic_) {
        return;
    }
    // Velocities are cleared first so that the body does not resume its old motion when woken.
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    body_->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (InSimulation() && !isKinematic_) {
        body_->activate(true);
    }
}

// False for a body outside the simulation, whatever state Bullet still holds for it.
bool Rigidbody::IsSleeping() const {
    return InSimulation() && body_->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace Engine

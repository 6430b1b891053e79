#pragma once

#include <memory>
#include <vector>

#include "engine/math/Types.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"

class btCollisionShape;
class btCompoundShape;
class btRigidBody;

namespace Engine {

class Collider;

// Puts its object under physics: a dynamic body is moved by the simulation (its transform follows the
// body after each step), a kinematic one follows its transform and pushes dynamic bodies. The body is
// made of the non-trigger colliders on the same object; its centre of mass is the object's origin.
// Angular velocities are in degrees per second, like every angle of the engine's API.
class Rigidbody : public Behaviour {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float mass);
    // Per-second damping: without other forces a velocity decays by exp(-drag x seconds).
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float angularDrag);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity);
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool isKinematic);

    Vector3 velocity() const;
    void SetVelocity(const Vector3& velocity);
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& degreesPerSecond);

    Vector3 position() const;
    Quaternion rotation() const;
    // Moves the body by its transform; the world follows before the next step.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    // A push away from `explosionPosition`, fading linearly to nothing at `explosionRadius` (a radius of
    // 0 pushes at full force at any distance), measured to the body's origin. `upwardsModifier` lowers
    // the apparent centre of the explosion, so the push also lifts.
    void AddExplosionForce(float explosionForce, const Vector3& explosionPosition, float explosionRadius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    void OnEnable() override;
    void OnDisable() override;

    // Template fields: the body's values before it first enters the world.
    friend auto IronpactFields(::Engine::TypeTag<Rigidbody>) {
        return ::Engine::FieldList(::Engine::Field("mass", &Rigidbody::mass_),
                                   ::Engine::Field("drag", &Rigidbody::drag_),
                                   ::Engine::Field("angularDrag", &Rigidbody::angularDrag_),
                                   ::Engine::Field("useGravity", &Rigidbody::useGravity_),
                                   ::Engine::Field("isKinematic", &Rigidbody::isKinematic_));
    }

private:
    friend class PhysicsWorld;
    friend class Joint;
    bool InSimulation() const;
    void ApplyMassProperties();
    void ApplyDamping();

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    bool inWorld_ = false;
    std::unique_ptr<btCollisionShape> emptyShape_;
    std::unique_ptr<btCompoundShape> compound_;
    std::unique_ptr<btRigidBody> body_;
    std::vector<Collider*> members_;
};

}  // namespace Engine

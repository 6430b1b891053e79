#pragma once

#include <memory>

#include "engine/math/Types.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class btRigidBody;
class btTransform;
class btTypedConstraint;

namespace Engine {

// Ties the Rigidbody of its object to `connectedBody` (or to the world when there is none) at `anchor`,
// a point in the object's local space. The pose the two bodies have when the joint first connects is
// its rest pose. The joint acts while it is enabled and both bodies are simulated.
class Joint : public Behaviour {
public:
    ~Joint() override;

    Rigidbody* connectedBody() const { return connectedBody_.Get(); }
    void SetConnectedBody(Rigidbody* body);
    const Vector3& anchor() const { return anchor_; }
    void SetAnchor(const Vector3& anchor);
    // The joint's main axis in the object's local space (the hinge axis, or the twist axis of a cone).
    const Vector3& axis() const { return axis_; }
    void SetAxis(const Vector3& axis);
    // Whether the two connected bodies still collide with each other.
    bool enableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool enable);

    void OnEnable() override;
    void OnDisable() override;

protected:
    Joint();
    // Bullet's constraint between the two bodies, given each body's joint frame. The frame's X axis is
    // the joint axis.
    virtual std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& own, btRigidBody& other,
                                                                const btTransform& ownFrame,
                                                                const btTransform& otherFrame) const = 0;
    // Setters of the subclasses' limits call this to rebuild the constraint.
    void JointChanged();

private:
    friend class PhysicsWorld;
    bool Involves(const Rigidbody& body) const;
    // The constraint, when both bodies are simulated; none otherwise.
    std::unique_ptr<btTypedConstraint> Connect();

    Ref<Rigidbody> ownBody_;
    Ref<Rigidbody> connectedBody_;
    Vector3 anchor_{0.0f};
    Vector3 axis_{1.0f, 0.0f, 0.0f};
    bool enableCollision_ = false;
    bool inWorld_ = false;
    bool hasFrames_ = false;
    Vector3 otherFramePosition_{0.0f};
    Quaternion otherFrameRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    std::unique_ptr<btTypedConstraint> constraint_;
};

// The fields every joint has in template files (the connected body is an object path).
IRONPACT_REFLECT_FIELDS(
    Joint, Accessor<Ref<Rigidbody>>("connectedBody", &Joint::connectedBody, &Joint::SetConnectedBody),
    Accessor("anchor", &Joint::anchor, &Joint::SetAnchor), Accessor("axis", &Joint::axis, &Joint::SetAxis),
    Accessor("enableCollision", &Joint::enableCollision, &Joint::SetEnableCollision))

}  // namespace Engine

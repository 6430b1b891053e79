/*
 * Ties two bodies, or one body and the world, with a constraint that the subclass creates.
 * Enabling looks up the object's own body before registering the joint. Connect derives both joint
 * frames and remembers the second, which stands for the rest pose until a setter discards it.
 */
#include "engine/physics/Joint.h"

#include <glm/gtx/quaternion.hpp>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace Engine {
namespace {

using BulletConvert::FromBullet;
using BulletConvert::ToBullet;

Quaternion AxisFrame(const Vector3& axis) {
    const float length = glm::length(axis);
    // Turns X onto the axis: (0, 2, 0) gives a quarter turn about Z. A near-zero axis cannot be
    // normalised and falls back to X.
    return length > 1e-6f ? glm::rotation(Vectors::right, axis / length) : kIdentityRotation;
}

}  // namespace

Joint::Joint() = default;

Joint::~Joint() {
    if (inWorld_) {
        PhysicsWorld::Get().RemoveJoint(*this);
    }
}

void Joint::OnEnable() {
    ownBody_ = GetComponent<Rigidbody>();
    PhysicsWorld::Get().AddJoint(*this);
}

void Joint::OnDisable() {
    if (inWorld_) {
        PhysicsWorld::Get().RemoveJoint(*this);
    }
}

void Joint::SetConnectedBody(Rigidbody* body) {
    connectedBody_ = body;
    JointChanged();
}

void Joint::SetAnchor(const Vector3& anchor) {
    anchor_ = anchor;
    JointChanged();
}

void Joint::SetAxis(const Vector3& axis) {
    axis_ = axis;
    JointChanged();
}

void Joint::SetEnableCollision(bool enable) {
    enableCollision_ = enable;
    JointChanged();
}

void Joint::JointChanged() {
    // Cleared before the rebuild, so that the next Connect takes the current poses as the rest
    // pose.
    hasFrames_ = false;
    if (inWorld_) {
        PhysicsWorld::Get().RebuildJoint(*this);
    }
}

bool Joint::Involves(const Rigidbody& body) const {
    return ownBody_.Get() == &body || connectedBody_.Get() == &body;
}

std::unique_ptr<btTypedConstraint> Joint::Connect() {
    Rigidbody* own = ownBody_.Get();
    Rigidbody* other = connectedBody_.Get();
    // An empty reference means the world. One that was set but whose body is gone or not simulated
    // gives no constraint, rather than a tie to the world.
    if (!own || !own->InSimulation() || (!connectedBody_.IsEmpty() && (!other || !other->InSimulation()))) {
        return nullptr;
    }
    btRigidBody& ownRigid = *own->body_;
    btRigidBody& otherRigid = other ? *other->body_ : btTypedConstraint::getFixedBody();
    // Bullet's body transform carries no scale, so the anchor is scaled here.
    const btTransform ownFrame(ToBullet(AxisFrame(axis_)), ToBullet(anchor_ * transform()->lossyScale()));
    if (!hasFrames_) {
        const btTransform otherWorld = other ? otherRigid.getWorldTransform() : btTransform::getIdentity();
        // The own joint frame seen from the other body: unrotated bodies at x = 5 and x = 2 with a
        // zero anchor give x = 3. Keeping it lets a later reconnect restore the first rest pose
        // even after the bodies have moved.
        const btTransform otherFrame = otherWorld.inverse() * ownRigid.getWorldTransform() * ownFrame;
        otherFramePosition_ = FromBullet(otherFrame.getOrigin());
        otherFrameRotation_ = FromBullet(otherFrame.getRotation());
        hasFrames_ = true;
    }
    const btTransform otherFrame = ToBullet(otherFramePosition_, otherFrameRotation_);
    return CreateConstraint(ownRigid, otherRigid, ownFrame, otherFrame);
}

}  // namespace Engine

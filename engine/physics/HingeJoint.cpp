/*
 * Builds a Bullet hinge from the shared joint frames and, when limits are on, gives it the angle
 * range in radians.
 */
#include "engine/physics/HingeJoint.h"

#include "engine/physics/BulletConvert.h"

namespace Engine {
namespace {

// Bullet hinges turn about the frame's Z axis; joint frames carry the axis on X.
const btTransform kXToZ(btQuaternion(btVector3(0, 1, 0), SIMD_HALF_PI));

}  // namespace

void HingeJoint::SetLimits(float minAngle, float maxAngle) {
    useLimits_ = true;
    minAngle_ = minAngle;
    maxAngle_ = maxAngle;
    JointChanged();
}

void HingeJoint::ClearLimits() {
    useLimits_ = false;
    JointChanged();
}

std::unique_ptr<btTypedConstraint> HingeJoint::CreateConstraint(btRigidBody& own, btRigidBody& other,
                                                                const btTransform& ownFrame,
                                                                const btTransform& otherFrame) const {
    // The quarter turn about Y lays each frame's Z along its old X. Both frames get the same turn,
    // so they still coincide at the rest pose.
    auto hinge = std::make_unique<btHingeConstraint>(own, other, ownFrame * kXToZ, otherFrame * kXToZ);
    // Without a setLimit call Bullet's hinge turns freely.
    if (useLimits_) {
        hinge->setLimit(btRadians(minAngle_), btRadians(maxAngle_));
    }
    return hinge;
}

}  // namespace Engine

/*
 * Keeps the swing and twist limits in degrees and converts them to radians for Bullet, so 45
 * becomes about 0.785.
 */
#include "engine/physics/ConeTwistJoint.h"

#include "engine/physics/BulletConvert.h"

namespace Engine {

void ConeTwistJoint::SetLimits(float swingLimit1, float swingLimit2, float twistLimit) {
    swingLimit1_ = swingLimit1;
    swingLimit2_ = swingLimit2;
    twistLimit_ = twistLimit;
    // This also drops the stored rest pose, so the new limits are measured from the pose at the
    // next connect.
    JointChanged();
}

std::unique_ptr<btTypedConstraint> ConeTwistJoint::CreateConstraint(btRigidBody& own, btRigidBody& other,
                                                                    const btTransform& ownFrame,
                                                                    const btTransform& otherFrame) const {
    auto cone = std::make_unique<btConeTwistConstraint>(own, other, ownFrame, otherFrame);
    cone->setLimit(btRadians(swingLimit1_), btRadians(swingLimit2_), btRadians(twistLimit_));
    return cone;
}

}  // namespace Engine

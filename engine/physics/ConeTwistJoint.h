#pragma once

#include "engine/physics/Joint.h"

namespace Engine {

// A ball joint for ragdoll limbs: the axis may swing inside a cone and twist about itself, each within
// a limit in degrees measured from the rest pose.
class ConeTwistJoint : public Joint {
public:
    float swingLimit1() const { return swingLimit1_; }
    float swingLimit2() const { return swingLimit2_; }
    float twistLimit() const { return twistLimit_; }
    void SetLimits(float swingLimit1, float swingLimit2, float twistLimit);

protected:
    std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& own, btRigidBody& other,
                                                        const btTransform& ownFrame,
                                                        const btTransform& otherFrame) const override;

    // Template fields: the limits (degrees) before the joint first connects.
    friend auto IronpactFields(::Engine::TypeTag<ConeTwistJoint>) {
        return std::tuple_cat(
            ::Engine::FieldsOf<Joint>(),
            ::Engine::FieldList(::Engine::Field("swingLimit1", &ConeTwistJoint::swingLimit1_),
                                ::Engine::Field("swingLimit2", &ConeTwistJoint::swingLimit2_),
                                ::Engine::Field("twistLimit", &ConeTwistJoint::twistLimit_)));
    }

private:
    float swingLimit1_ = 45.0f;
    float swingLimit2_ = 45.0f;
    float twistLimit_ = 20.0f;
};

}  // namespace Engine

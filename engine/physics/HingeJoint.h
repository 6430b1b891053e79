#pragma once

#include "engine/physics/Joint.h"

namespace Engine {

// Turns about its axis only, optionally between two angles (degrees, 0 at the rest pose).
class HingeJoint : public Joint {
public:
    bool useLimits() const { return useLimits_; }
    float minAngle() const { return minAngle_; }
    float maxAngle() const { return maxAngle_; }
    void SetLimits(float minAngle, float maxAngle);
    void ClearLimits();

protected:
    std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& own, btRigidBody& other,
                                                        const btTransform& ownFrame,
                                                        const btTransform& otherFrame) const override;

    // Template fields: the limits before the joint first connects.
    friend auto IronpactFields(::Engine::TypeTag<HingeJoint>) {
        return std::tuple_cat(::Engine::FieldsOf<Joint>(),
                              ::Engine::FieldList(::Engine::Field("useLimits", &HingeJoint::useLimits_),
                                                  ::Engine::Field("minAngle", &HingeJoint::minAngle_),
                                                  ::Engine::Field("maxAngle", &HingeJoint::maxAngle_)));
    }

private:
    bool useLimits_ = false;
    float minAngle_ = 0.0f;
    float maxAngle_ = 0.0f;
};

}  // namespace Engine

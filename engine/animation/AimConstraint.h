#pragma once

#include "engine/animation/RigConstraint.h"
#include "engine/math/Types.h"
#include "engine/scene/Ref.h"

namespace Engine {

class Transform;

// Turns the constrained bone so its local `aimAxis` points at the target (the upper body toward an
// enemy), by the weight and at most `maxAngle` degrees away from the animated pose.
class AimConstraint : public RigConstraint {
public:
    Ref<Transform> constrained;
    Ref<Transform> target;
    Vector3 aimAxis{0.0f, 0.0f, 1.0f};
    float maxAngle = 180.0f;

protected:
    void Solve(float effectiveWeight) override;
};

}  // namespace Engine

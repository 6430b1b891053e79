#pragma once

#include "engine/animation/RigConstraint.h"
#include "engine/math/Types.h"
#include "engine/scene/Ref.h"

namespace Engine {

class Transform;

// Bends root -> mid -> tip (shoulder, elbow, hand) so the tip reaches the target, the elbow turned
// toward the hint when there is one. Out of reach, the chain straightens toward the target. The tip
// also takes the target's rotation, by `targetRotationWeight`.
class TwoBoneIKConstraint : public RigConstraint {
public:
    Ref<Transform> root;
    Ref<Transform> mid;
    Ref<Transform> tip;
    Ref<Transform> target;
    Ref<Transform> hint;
    float targetPositionWeight = 1.0f;
    float targetRotationWeight = 1.0f;

protected:
    void Solve(float effectiveWeight) override;
};

}  // namespace Engine

#pragma once

#include "engine/scene/Behaviour.h"

namespace Engine {

// A pose adjustment run by the animation pass after every animator, scaled by its own weight and by
// the weight of the Rig above it (when there is one).
class RigConstraint : public Behaviour {
public:
    ~RigConstraint() override;

    float weight = 1.0f;

    float EffectiveWeight() const;
    // Solves at the effective weight; nothing at weight 0.
    void Apply();

    void OnEnable() override;
    void OnDisable() override;

protected:
    RigConstraint() = default;
    virtual void Solve(float effectiveWeight) = 0;
};

}  // namespace Engine

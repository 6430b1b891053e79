/*
 * Joins the animation pass while enabled and solves at its own weight times that of the rig above.
 */
#include "engine/animation/RigConstraint.h"

#include <algorithm>

#include "engine/animation/AnimationPass.h"
#include "engine/animation/Rig.h"
#include "engine/scene/GameObject.h"

namespace Engine {

RigConstraint::~RigConstraint() {
    AnimationPass::Leave(this);
}

float RigConstraint::EffectiveWeight() const {
    const Rig* rig = GetComponentInParent<Rig>();
    // A missing or disabled rig counts as 1, not 0. Each weight is clamped before multiplying, so
    // 2 and 0.5 give 0.5, not 1.
    const float rigWeight = rig && rig->IsActiveAndEnabled() ? rig->weight : 1.0f;
    return std::clamp(weight, 0.0f, 1.0f) * std::clamp(rigWeight, 0.0f, 1.0f);
}

void RigConstraint::Apply() {
    const float effective = EffectiveWeight();
    if (effective > 0.0f) {
        Solve(effective);
    }
}

void RigConstraint::OnEnable() {
    AnimationPass::Join(this);
}

void RigConstraint::OnDisable() {
    AnimationPass::Leave(this);
}

}  // namespace Engine

#pragma once

#include <vector>

#include "enemies/units/RigidbodyCase.h"
#include "engine/math/Types.h"

namespace Engine {
class Transform;
}

namespace Lumaris::Ironpact {

// The limp body of a unit: the rigid bodies on the ragdoll layer below a transform, switched off
// while the animator drives the bones and handed to the simulation at death.
class RagdollBehavior {
public:
    static constexpr int RAGDOLL_LAYER = 14;

    // Takes every ragdoll-layer body below the parent (inactive ones too: a hidden body may show later),
    // remembers its local pose and switches it off.
    void Initialise(Engine::Transform* ragdollParentTransform);

    void Activate();
    // Activates and pushes every body away from `point`, fading to nothing at `radius`.
    void ActivateWithForce(const Engine::Vector3& point, float force, float radius);
    void Disable();
    // Back to the poses remembered at Initialise.
    void Reset();

    const std::vector<RigidbodyCase>& RbCases() const { return rbCases; }

private:
    std::vector<RigidbodyCase> rbCases;
};

}  // namespace Lumaris::Ironpact

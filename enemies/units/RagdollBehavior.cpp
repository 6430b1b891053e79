/*
 * Collects the ragdoll's bodies as RigidbodyCase entries and passes each state change on to all of
 * them. Until Initialise has filled the list, the other calls do nothing.
 */
#include "enemies/units/RagdollBehavior.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Lumaris::Ironpact {

void RagdollBehavior::Initialise(Engine::Transform* ragdollParentTransform) {
    rbCases.clear();
    for (Engine::Rigidbody* body :
         ragdollParentTransform->gameObject()->GetComponentsInChildren<Engine::Rigidbody>(true)) {
        if (body->gameObject()->layer() == RAGDOLL_LAYER) {
            // The case records the pose in its constructor, before Disable touches the body.
            rbCases.emplace_back(body).Disable();
        }
    }
}

void RagdollBehavior::Activate() {
    for (RigidbodyCase& rbCase : rbCases) {
        rbCase.Activate();
    }
}

void RagdollBehavior::ActivateWithForce(const Engine::Vector3& point, float force, float radius) {
    for (RigidbodyCase& rbCase : rbCases) {
        // Activation comes first so that the body is already dynamic when the push arrives.
        rbCase.Activate();
        if (Engine::Rigidbody* body = rbCase.Rigidbody()) {
            body->AddExplosionForce(force, point, radius);
        }
    }
}

void RagdollBehavior::Disable() {
    for (RigidbodyCase& rbCase : rbCases) {
        rbCase.Disable();
    }
}

// Restores poses only; bodies that were active stay active.
void RagdollBehavior::Reset() {
    for (RigidbodyCase& rbCase : rbCases) {
        rbCase.Reset();
    }
}

}  // namespace Lumaris::Ironpact

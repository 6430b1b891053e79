/*
 * Passes a set of rigid bodies back and forth between animation and physics. Initialise gathers
 * them and leaves them switched off; while inactive, LateUpdate measures each body's velocity from
 * its movement between frames, and Activate hands that velocity to the simulation. The bodies are
 * held by reference, and one that no longer resolves is skipped.
 */
#include "engine/model/Ragdoll.h"

#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace Engine {

void Ragdoll::Initialise(Transform* ragdollParent) {
    bodies_.clear();
    const int layer = LayerMask::NameToLayer("Ragdoll");
    for (Rigidbody* rigidbody : ragdollParent->gameObject()->GetComponentsInChildren<Rigidbody>(true)) {
        // Rigid bodies on other layers, such as one that moves the whole character, are left
        // alone.
        if (rigidbody->gameObject()->layer() != layer) {
            continue;
        }
        const Transform* bone = rigidbody->transform();
        Body body{rigidbody,
                  rigidbody->GetComponent<Collider>(),
                  bone->localPosition(),
                  bone->localRotation(),
                  bone->localScale(),
                  bone->position()};
        bodies_.push_back(body);
    }
    Disable();
}

void Ragdoll::Awake() {
    // Bodies already gathered by an earlier Initialise, perhaps from another parent, are kept.
    if (bodies_.empty()) {
        Initialise(transform());
    }
}

Rigidbody* Ragdoll::body(int index) const {
    // An index out of range throws std::out_of_range.
    return bodies_.at(static_cast<std::size_t>(index)).rigidbody.Get();
}

void Ragdoll::Activate() {
    active_ = true;
    for (Body& body : bodies_) {
        Rigidbody* rigidbody = body.rigidbody.Get();
        if (!rigidbody) {
            continue;
        }
        if (Collider* collider = body.collider.Get()) {
            collider->SetEnabled(true);
        }
        rigidbody->SetIsKinematic(false);
        rigidbody->SetUseGravity(true);
        rigidbody->WakeUp();
        // This is zero until LateUpdate has seen the body in two frames since it was last
        // disabled.
        rigidbody->SetVelocity(body.velocity);
    }
}

void Ragdoll::ActivateWithForce(const Vector3& point, float force, float radius) {
    // Activation comes first, so the push meets dynamic bodies and adds to the speed they carry
    // over.
    Activate();
    for (Body& body : bodies_) {
        if (Rigidbody* rigidbody = body.rigidbody.Get()) {
            rigidbody->AddExplosionForce(force, point, radius);
        }
    }
}

void Ragdoll::Disable() {
    active_ = false;
    for (Body& body : bodies_) {
        Rigidbody* rigidbody = body.rigidbody.Get();
        if (!rigidbody) {
            continue;
        }
        rigidbody->SetIsKinematic(true);
        rigidbody->SetUseGravity(false);
        rigidbody->Sleep();
        if (Collider* collider = body.collider.Get()) {
            collider->SetEnabled(false);
        }
        // Measuring starts afresh, so the next frame does not take the distance from an outdated
        // position for speed.
        body.tracked = false;
    }
}

void Ragdoll::Reset() {
    // Only local poses are written; whether the ragdoll is active does not change.
    for (const Body& body : bodies_) {
        if (Rigidbody* rigidbody = body.rigidbody.Get()) {
            Transform* bone = rigidbody->transform();
            bone->SetLocalPosition(body.localPosition);
            bone->SetLocalRotation(body.localRotation);
            bone->SetLocalScale(body.localScale);
        }
    }
}

void Ragdoll::LateUpdate() {
    if (active_) {
        return;
    }
    for (Body& body : bodies_) {
        const Rigidbody* rigidbody = body.rigidbody.Get();
        if (!rigidbody) {
            continue;
        }
        const Vector3 position = rigidbody->transform()->position();
        // Moving 0.1 units in 0.02 seconds gives 5 units a second. The first tracked frame and a
        // time step of zero give no speed, which also avoids dividing by zero.
        body.velocity = body.tracked && Time::deltaTime > 0.0f
                            ? (position - body.lastPosition) / Time::deltaTime
                            : Vector3(0.0f);
        body.lastPosition = position;
        body.tracked = true;
    }
}

}  // namespace Engine

/*
 * Switches one body and its optional collider between simulation and animator control, and
 * restores the recorded pose. Once the body is gone, all three operations return without effect.
 */
#include "enemies/units/RigidbodyCase.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Lumaris::Ironpact {

// The body must not be null, since it is dereferenced here; a missing collider is fine. The pose
// is relative to the parent bone, so it still fits after the unit has moved.
RigidbodyCase::RigidbodyCase(Engine::Rigidbody* rigidbody_)
    : rigidbody(rigidbody_),
      collider(rigidbody_->gameObject()->GetComponent<Engine::Collider>()),
      localPosition(rigidbody_->transform()->localPosition()),
      localRotation(rigidbody_->transform()->localRotation()),
      localScale(rigidbody_->transform()->localScale()) {}

void RigidbodyCase::Activate() {
    Engine::Rigidbody* body = rigidbody.Get();
    if (!body) {
        return;
    }
    body->SetIsKinematic(false);
    body->SetUseGravity(true);
    body->WakeUp();
    if (Engine::Collider* shape = collider.Get()) {
        shape->SetEnabled(true);
    }
}

void RigidbodyCase::Disable() {
    Engine::Rigidbody* body = rigidbody.Get();
    if (!body) {
        return;
    }
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    body->Sleep();
    if (Engine::Collider* shape = collider.Get()) {
        shape->SetEnabled(false);
    }
}

// Writes the transform alone: kinematic, gravity and collider settings stay as the last Activate
// or Disable left them.
void RigidbodyCase::Reset() {
    Engine::Rigidbody* body = rigidbody.Get();
    if (!body) {
        return;
    }
    Engine::Transform* bone = body->transform();
    bone->SetLocalPosition(localPosition);
    bone->SetLocalRotation(localRotation);
    bone->SetLocalScale(localScale);
}

}  // namespace Lumaris::Ironpact

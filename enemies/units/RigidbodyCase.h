#pragma once

#include "engine/math/Types.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Ref.h"

namespace Lumaris::Ironpact {

// One limb of a ragdoll: its body, the collider beside it (if any) and the local pose it had when the
// case was made, which Reset puts back.
class RigidbodyCase {
public:
    explicit RigidbodyCase(Engine::Rigidbody* rigidbody);

    // Simulated: dynamic, gravity on, awake, collider on.
    void Activate();
    // Back under the animator: kinematic, no gravity, asleep, collider off.
    void Disable();
    void Reset();

    Engine::Rigidbody* Rigidbody() const { return rigidbody.Get(); }
    Engine::Collider* Collider() const { return collider.Get(); }
    const Engine::Vector3& LocalPosition() const { return localPosition; }
    const Engine::Quaternion& LocalRotation() const { return localRotation; }
    const Engine::Vector3& LocalScale() const { return localScale; }

private:
    Engine::Ref<Engine::Rigidbody> rigidbody;
    Engine::Ref<Engine::Collider> collider;
    Engine::Vector3 localPosition;
    Engine::Quaternion localRotation;
    Engine::Vector3 localScale;
};

}  // namespace Lumaris::Ironpact

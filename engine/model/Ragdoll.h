#pragma once

#include <vector>

#include "engine/math/Types.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Engine {

class Collider;
class Rigidbody;
class Transform;

// Switches a model between animated and simulated. The bodies are the rigid bodies on the "Ragdoll"
// layer below the given parent (a model's ragdoll description puts them there, switched off). While
// animated it follows each body's speed, so the simulation takes the body over moving as it was.
class Ragdoll : public Behaviour {
public:
    // Finds the bodies, remembers their local poses and switches them off.
    void Initialise(Transform* ragdollParent);
    // A ragdoll that nobody initialised (one written in a template) takes the bodies below its object.
    void Awake() override;

    bool isActive() const { return active_; }
    int bodyCount() const { return static_cast<int>(bodies_.size()); }
    Rigidbody* body(int index) const;

    // Simulated from the current pose: dynamic, gravity on, colliders on, with the speed they had.
    void Activate();
    void ActivateWithForce(const Vector3& point, float force, float radius);
    // Back to animated: kinematic, no gravity, asleep, colliders off.
    void Disable();
    // The remembered local poses, for the animator to start from.
    void Reset();

    void LateUpdate() override;

private:
    struct Body {
        Ref<Rigidbody> rigidbody;
        Ref<Collider> collider;
        Vector3 localPosition;
        Quaternion localRotation;
        Vector3 localScale;
        Vector3 lastPosition;
        Vector3 velocity{0.0f};
        bool tracked = false;
    };
    std::vector<Body> bodies_;
    bool active_ = false;
};

}  // namespace Engine

#pragma once

#include "engine/math/Types.h"

namespace Engine {

// One simulated body of a ragdoll, bound to a bone: its shape in the bone's space, its mass and the
// joint that ties it to the nearest ancestor with a body (none for the root body). Angles in degrees.
struct RagdollBodyDescription {
    enum class Shape { Capsule, Box };
    enum class JointKind { None, Hinge, ConeTwist };

    Shape shape = Shape::Capsule;
    Vector3 center{0.0f};
    float radius = 0.1f;
    float height = 0.4f;
    int direction = 1;  // capsule axis: 0 x, 1 y, 2 z
    Vector3 size{0.2f};
    float mass = 1.0f;

    JointKind joint = JointKind::None;
    Vector3 axis{1.0f, 0.0f, 0.0f};
    float minAngle = -45.0f;
    float maxAngle = 45.0f;
    float swingLimit1 = 30.0f;
    float swingLimit2 = 30.0f;
    float twistLimit = 15.0f;
};

}  // namespace Engine

#pragma once

#include <vector>

#include "engine/math/Types.h"

namespace Engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// How a force given to a rigid body is applied.
enum class ForceMode {
    Force,           // mass x distance / time², spread over the next step
    Acceleration,    // distance / time², whatever the mass
    Impulse,         // mass x distance / time, at once
    VelocityChange,  // distance / time, at once, whatever the mass
};

// Whether a query reports trigger colliders.
enum class QueryTriggerInteraction {
    UseGlobal,  // Physics::queriesHitTriggers decides
    Ignore,
    Collide,
};

// Every layer in a layer mask.
inline constexpr int kAllLayers = ~0;

// One hit of a ray or sphere cast.
struct RaycastHit {
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;

    Rigidbody* rigidbody() const;
    GameObject* gameObject() const;
    Transform* transform() const;
};

struct ContactPoint {
    Vector3 point{0.0f};
    Vector3 normal{0.0f};  // points from the other collider toward this one
    float separation = 0.0f;
};

// What a behaviour is told when its object's collider starts or stops touching another one.
struct Collision {
    Collider* collider = nullptr;  // the other collider
    Vector3 relativeVelocity{0.0f};
    std::vector<ContactPoint> contacts;

    Rigidbody* rigidbody() const;
    GameObject* gameObject() const;
    Transform* transform() const;
};

}  // namespace Engine

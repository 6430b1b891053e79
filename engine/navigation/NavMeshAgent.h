#pragma once

#include "engine/math/Types.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

// Moves its object over the active navigation mesh toward a destination, along the path corridor of the
// crowd it belongs to, steering around the other agents. The agent places its transform after every
// crowd step; code that moves the transform itself puts the agent there (as Warp does).
class NavMeshAgent : public Behaviour {
public:
    static constexpr float kInfinity = 3.40282347e38f;

    float speed = 3.5f;           // metres per second
    float acceleration = 8.0f;    // metres per second²
    float angularSpeed = 120.0f;  // degrees per second, turning to face the movement
    float stoppingDistance = 0.0f;
    float radius = 0.5f;
    float height = 2.0f;

    // Asks for a path to the point nearest to `target` on the mesh. False when the agent is not on the
    // mesh or no point of the mesh is near the target.
    bool SetDestination(const Vector3& target);
    const Vector3& destination() const { return destination_; }
    void ResetPath();
    bool hasPath() const { return hasPath_; }

    bool isStopped() const { return isStopped_; }
    void SetIsStopped(bool stopped);

    Vector3 velocity() const { return velocity_; }
    // Along the path corridor to the destination; kInfinity without a path.
    float remainingDistance() const;
    bool isOnNavMesh() const;

    // Puts the agent (and its transform) at the point of the mesh nearest to `position`; false when the
    // mesh has no point near it.
    bool Warp(const Vector3& position);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavMeshCrowd;

    int crowdIndex_ = -1;
    bool hasPath_ = false;
    bool isStopped_ = false;
    bool arrived_ = false;
    Vector3 destination_{0.0f};
    Vector3 velocity_{0.0f};
    Vector3 placedAt_{0.0f};  // where the crowd last put the transform
};

IRONPACT_REFLECT(NavMeshAgent, speed, acceleration, angularSpeed, stoppingDistance, radius, height)

}  // namespace Engine

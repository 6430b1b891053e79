#pragma once

#include <limits>
#include <vector>

#include "engine/math/Types.h"
#include "engine/physics/PhysicsTypes.h"

namespace Engine {

// The physics world's settings and queries. Queries and steps first take in every collider and body
// that code moved by its transform.
class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static Vector3 gravity();
    static void SetGravity(const Vector3& gravity);
    // What queries do with triggers when they are asked to use the global choice (default: hit them).
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    // The collision matrix: pairs of layers that neither collide nor report triggers.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    static bool LayersCollide(int layer1, int layer2);
    // Restores the project's collision matrix.
    static void ResetCollisionMatrix();

    // The closest hit along the ray; `direction` need not be unit length (a zero one hits nothing).
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = kInfinity, int layerMask = kAllLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
                        int layerMask = kAllLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider along the ray (its nearest point each), nearest first.
    static std::vector<RaycastHit> RaycastAll(
        const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
        int layerMask = kAllLayers, QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Sweeps a sphere along the ray; the hit is the first contact (a collider the sphere already overlaps
    // at the start is hit at distance 0).
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                           float maxDistance = kInfinity, int layerMask = kAllLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider touching or inside the sphere.
    static std::vector<Collider*> OverlapSphere(
        const Vector3& position, float radius, int layerMask = kAllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Pushes transforms moved by code into the world at once (queries and steps do it themselves).
    static void SyncTransforms();
    // One physics step by hand (the frame loop steps on its own, every fixed step).
    static void Simulate(float step);
    // Whether the start-up ray test against the physics library passed.
    static bool selfTestPassed();
};

}  // namespace Engine

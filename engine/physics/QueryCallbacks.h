/*
 * Defines the callback objects that a physics query hands to Bullet and reads back afterwards.
 * Each is built with a Filter that screens candidates before the detailed test. Results then
 * gather in the object itself: a list of hits for rays, a single hit for sweeps and a list of
 * colliders for overlaps. They are not cleared between tests, so use a fresh object for each
 * query.
 */
#pragma once

#include <btBulletCollisionCommon.h>

#include <vector>

#include "engine/physics/PhysicsTypes.h"

namespace Engine::QueryCallbacks {

// Which Bullet objects a query may report.
struct Filter {
    // One bit per layer; the object's own layer must be among them.
    int layerMask = kAllLayers;
    bool hitTriggers = true;
    bool Accepts(const btCollisionObject* object) const;
};

// The fraction runs from 0 at the start of the path to 1 at its end. A null collider means nothing
// was hit.
struct Hit {
    float fraction = 1.0f;
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    Collider* collider = nullptr;
};

// Ray hits: the closest one, or every one.
struct Ray : btCollisionWorld::RayResultCallback {
    Ray(const Filter& queryFilter, bool allHits) : filter(queryFilter), all(allHits) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override;

    Filter filter;
    bool all;
    std::vector<Hit> hits;  // one entry when looking for the closest
};

struct Sweep : btCollisionWorld::ConvexResultCallback {
    explicit Sweep(const Filter& queryFilter) : filter(queryFilter) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override;

    Filter filter;
    // Overwritten by each nearer hit, so it ends as the closest one.
    Hit hit;
};

struct Overlap : btCollisionWorld::ContactResultCallback {
    Overlap(const Filter& queryFilter, const btCollisionObject* queryObject)
        : filter(queryFilter), query(queryObject) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int part0,
                             int index0, const btCollisionObjectWrapper* wrap1, int part1,
                             int index1) override;

    Filter filter;
    // Not owned; it must stay alive during the test, where it tells the query's side of a contact
    // from the other.
    const btCollisionObject* query;
    // Without duplicates, in the order Bullet reports them.
    std::vector<Collider*> colliders;
};

}  // namespace Engine::QueryCallbacks

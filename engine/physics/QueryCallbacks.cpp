/*
 * Chooses which Bullet objects a ray, sweep or overlap test looks at and turns Bullet's raw
 * results into engine colliders. Bullet asks needsCollision about each broadphase candidate, which
 * goes to the shared Filter, and reports what it then finds through addSingleResult. For rays and
 * sweeps, m_closestHitFraction limits how far Bullet goes on searching, so lowering it or leaving
 * it alone decides between the closest hit and all hits.
 */
#include "engine/physics/QueryCallbacks.h"

#include <algorithm>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

namespace Engine::QueryCallbacks {
namespace {

using BulletConvert::FromBullet;

// Bullet passes the child index of a compound in m_triangleIndex; -1 stands for no shape info.
int ChildIndex(const btCollisionWorld::LocalShapeInfo* info) {
    return info ? info->m_triangleIndex : -1;
}

Vector3 WorldNormal(const btCollisionObject* object, const btVector3& normal, bool inWorldSpace) {
    // Only the rotation is applied, because a normal is a direction and must not be shifted by the
    // object's origin.
    const btVector3 world = inWorldSpace ? normal : object->getWorldTransform().getBasis() * normal;
    return glm::normalize(FromBullet(world));
}

const btCollisionObject* ObjectOfProxy(const btBroadphaseProxy* proxy) {
    return static_cast<const btCollisionObject*>(proxy->m_clientObject);
}

}  // namespace

bool Filter::Accepts(const btCollisionObject* object) const {
    if (!PhysicsWorld::IsQueryable(object)) {
        return false;
    }
    if (!hitTriggers && PhysicsWorld::IsTriggerObject(object)) {
        return false;
    }
    return LayerMask::Contains(layerMask, PhysicsWorld::ObjectOf(object)->layer());
}

bool Ray::needsCollision(btBroadphaseProxy* proxy) const {
    return filter.Accepts(ObjectOfProxy(proxy));
}

btScalar Ray::addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) {
    Collider* collider =
        PhysicsWorld::ColliderOf(result.m_collisionObject, ChildIndex(result.m_localShapeInfo));
    // Returning the current fraction leaves the search range as it was, so an unresolved object
    // does not hide what lies behind it.
    if (!collider) {
        return m_closestHitFraction;
    }
    // A ray result carries a fraction but no point, so the point is left for the caller to derive.
    const Hit hit{result.m_hitFraction,
                  {},
                  WorldNormal(result.m_collisionObject, result.m_hitNormalLocal, normalInWorldSpace),
                  collider};
    // Bullet's hasHit() looks at this member.
    m_collisionObject = result.m_collisionObject;
    if (!all) {
        // Bullet reports only hits nearer than the closest fraction, so the latest one replaces
        // the one before.
        hits.assign(1, hit);
        m_closestHitFraction = result.m_hitFraction;
        return result.m_hitFraction;
    }
    // One entry per collider: its nearest hit (a mesh reports every triangle it crosses).
    const auto same =
        std::find_if(hits.begin(), hits.end(), [&](const Hit& h) { return h.collider == collider; });
    // A mesh crossed at 0.6 and then at 0.3 ends up with the 0.3 hit. Entries stay in the order
    // their colliders were first reported, not sorted by distance.
    if (same == hits.end()) {
        hits.push_back(hit);
    } else if (hit.fraction < same->fraction) {
        *same = hit;
    }
    // Not lowered, so that farther objects are still tested.
    return m_closestHitFraction;
}

bool Sweep::needsCollision(btBroadphaseProxy* proxy) const {
    return filter.Accepts(ObjectOfProxy(proxy));
}

btScalar Sweep::addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) {
    Collider* collider =
        PhysicsWorld::ColliderOf(result.m_hitCollisionObject, ChildIndex(result.m_localShapeInfo));
    if (!collider) {
        return m_closestHitFraction;
    }
    // Despite its name, m_hitPointLocal holds a world-space point for sweeps, so it is used
    // without a transform.
    hit = {result.m_hitFraction, FromBullet(result.m_hitPointLocal),
           WorldNormal(result.m_hitCollisionObject, result.m_hitNormalLocal, normalInWorldSpace), collider};
    m_closestHitFraction = result.m_hitFraction;
    return result.m_hitFraction;
}

bool Overlap::needsCollision(btBroadphaseProxy* proxy) const {
    return filter.Accepts(ObjectOfProxy(proxy));
}

btScalar Overlap::addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0,
                                  int /*part0*/, int index0, const btCollisionObjectWrapper* wrap1,
                                  int /*part1*/, int index1) {
    // A positive distance is a gap between the shapes; exact touching at 0 counts as overlap.
    if (point.getDistance() > 0.0f) {
        return 0.0f;
    }
    // Bullet may put the query object on either side, so the other wrapper and its index must be
    // picked together.
    const bool queryFirst = wrap0->getCollisionObject() == query;
    const btCollisionObjectWrapper* other = queryFirst ? wrap1 : wrap0;
    auto* collider = static_cast<Collider*>(other->getCollisionShape()->getUserPointer());
    if (!collider) {
        collider = PhysicsWorld::ColliderOf(other->getCollisionObject(), queryFirst ? index1 : index0);
    }
    // One pair can yield several contact points, so each collider is added only once.
    if (collider && std::find(colliders.begin(), colliders.end(), collider) == colliders.end()) {
        colliders.push_back(collider);
    }
    return 0.0f;
}

}  // namespace Engine::QueryCallbacks

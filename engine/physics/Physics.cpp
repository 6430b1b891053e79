/*
 * Answers ray, sphere-sweep and overlap queries against the Bullet world and keeps the settings
 * they depend on. A cast turns its arguments into a span with a unit direction and a finite
 * length, brings moved transforms into the world, runs a Bullet callback and scales the returned
 * fraction back to a distance. The trigger default and the layer masks sit in one shared state,
 * which the world's pair filter also reads through LayersCollide. Gravity, stepping and syncing
 * are passed on to PhysicsWorld.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ProjectLayers.h"
#include "engine/physics/QueryCallbacks.h"

namespace Engine {
namespace {

using BulletConvert::ToBullet;

// Rays longer than this lose precision in the hit point; rooms are far smaller.
constexpr float kLongestRay = 10000.0f;
// A long ray that hits is cast again just past the hit, for a precise point.
constexpr float kRefineBeyond = 1000.0f;

struct Settings {
    bool queriesHitTriggers = true;
    // One mask per layer: bit b of entry a is set when layers a and b collide.
    std::array<std::uint32_t, ProjectLayers::kLayerCount> collisionMasks{};
};

void ApplyProjectMatrix(Settings& settings) {
    for (int layer = 0; layer < ProjectLayers::kLayerCount; ++layer) {
        settings.collisionMasks[static_cast<std::size_t>(layer)] = ProjectLayers::CollisionMask(layer);
    }
}

Settings& State() {
    // Built on first use, so the project's matrix is in place before any query or pair test reads
    // it.
    static Settings settings = [] {
        Settings initial;
        ApplyProjectMatrix(initial);
        return initial;
    }();
    return settings;
}

bool ValidLayer(int layer) {
    return layer >= 0 && layer < ProjectLayers::kLayerCount;
}

QueryCallbacks::Filter MakeFilter(int layerMask, QueryTriggerInteraction triggers) {
    // The stored setting counts only for UseGlobal; otherwise Collide gives true and Ignore false.
    const bool hit = triggers == QueryTriggerInteraction::UseGlobal
                         ? State().queriesHitTriggers
                         : triggers == QueryTriggerInteraction::Collide;
    return {layerMask, hit};
}

struct RaySpan {
    Vector3 origin;
    Vector3 direction;  // unit
    float length;
};

bool MakeSpan(const Vector3& origin, const Vector3& direction, float maxDistance, RaySpan& span) {
    const float length = glm::length(direction);
    // The comparisons are negated so that NaN is refused too. The length test must come before the
    // division below, which a zero direction would spoil.
    if (!(length > 1e-12f) || !(maxDistance > 0.0f)) {
        return false;
    }
    // The default distance, infinity, becomes 10000 here, which keeps the ray's end point finite.
    // A direction of (0, 0, 2) becomes (0, 0, 1), so length is a world distance.
    span = {origin, direction / length, std::min(maxDistance, kLongestRay)};
    return true;
}

std::vector<QueryCallbacks::Hit> CastRay(const RaySpan& span, const QueryCallbacks::Filter& filter,
                                         bool all) {
    PhysicsWorld& world = PhysicsWorld::Get();
    // Without this the ray would meet colliders at the poses they had before code moved them.
    world.SyncIfMoved();
    const btVector3 from = ToBullet(span.origin);
    const btVector3 to = ToBullet(span.origin + span.direction * span.length);
    QueryCallbacks::Ray callback(filter, all);
    world.dynamicsWorld().rayTest(from, to, callback);
    return callback.hits;
}

RaycastHit ToRaycastHit(const RaySpan& span, const QueryCallbacks::Hit& hit) {
    RaycastHit result;
    // The fraction runs from 0 to 1 along the span: 0.25 of a 40-unit span is a distance of 10.
    result.distance = hit.fraction * span.length;
    result.point = span.origin + span.direction * result.distance;
    result.normal = hit.normal;
    result.collider = hit.collider;
    return result;
}

}  // namespace

Vector3 Physics::gravity() {
    return PhysicsWorld::Get().gravity();
}

void Physics::SetGravity(const Vector3& gravity) {
    PhysicsWorld::Get().SetGravity(gravity);
}

bool Physics::queriesHitTriggers() {
    return State().queriesHitTriggers;
}

void Physics::SetQueriesHitTriggers(bool hit) {
    State().queriesHitTriggers = hit;
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) {
        return;
    }
    auto& masks = State().collisionMasks;
    const auto a = static_cast<std::size_t>(layer1);
    const auto b = static_cast<std::size_t>(layer2);
    // Both entries are written because LayersCollide looks only at the first layer's. Ignoring 3
    // and 5 clears bit 5 of entry 3 and bit 3 of entry 5.
    if (ignore) {
        masks[a] &= ~(1u << layer2);
        masks[b] &= ~(1u << layer1);
    } else {
        masks[a] |= 1u << layer2;
        masks[b] |= 1u << layer1;
    }
}

// A layer out of range reads as ignored, since LayersCollide answers false for it.
bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return !LayersCollide(layer1, layer2);
}

bool Physics::LayersCollide(int layer1, int layer2) {
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) {
        return false;
    }
    return (State().collisionMasks[static_cast<std::size_t>(layer1)] & (1u << layer2)) != 0;
}

void Physics::ResetCollisionMatrix() {
    // Rewrites the masks alone; the trigger setting stays as it was.
    ApplyProjectMatrix(State());
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    RaySpan span;
    if (!MakeSpan(origin, direction, maxDistance, span)) {
        return false;
    }
    const QueryCallbacks::Filter filter = MakeFilter(layerMask, triggers);
    std::vector<QueryCallbacks::Hit> hits = CastRay(span, filter, false);
    if (hits.empty()) {
        return false;
    }
    if (span.length > kRefineBeyond) {
        RaySpan near = span;
        // The second ray ends one unit past the first hit, so that rounding in the first doesn't
        // make it stop short. A hit at fraction 0.5 of a 4000-unit span gives a ray of 2001 units.
        near.length = std::min(span.length, hits.front().fraction * span.length + 1.0f);
        if (std::vector<QueryCallbacks::Hit> refined = CastRay(near, filter, false); !refined.empty()) {
            // This fraction belongs to the shorter span and must be scaled by it.
            hit = ToRaycastHit(near, refined.front());
            return true;
        }
    }
    // Also reached when the recast finds nothing, so a hit already found is not lost.
    hit = ToRaycastHit(span, hits.front());
    return true;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit ignored;
    return Raycast(origin, direction, ignored, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    RaySpan span;
    if (!MakeSpan(origin, direction, maxDistance, span)) {
        return {};
    }
    std::vector<RaycastHit> result;
    for (const QueryCallbacks::Hit& hit : CastRay(span, MakeFilter(layerMask, triggers), true)) {
        result.push_back(ToRaycastHit(span, hit));
    }
    // The callback's hits are not relied on to be in order of distance; equal distances keep the
    // order they came in.
    std::stable_sort(result.begin(), result.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return result;
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    RaySpan span;
    // A zero or NaN radius finds nothing here, whereas OverlapSphere accepts zero.
    if (!MakeSpan(origin, direction, maxDistance, span) || !(radius > 0.0f)) {
        return false;
    }
    btSphereShape sphere(radius);
    const btTransform from(btQuaternion::getIdentity(), ToBullet(span.origin));
    const btTransform to(btQuaternion::getIdentity(), ToBullet(span.origin + span.direction * span.length));
    QueryCallbacks::Sweep callback(MakeFilter(layerMask, triggers));
    PhysicsWorld::Get().SyncIfMoved();
    PhysicsWorld::Get().dynamicsWorld().convexSweepTest(&sphere, from, to, callback);
    // A miss returns before `hit` is written, so the caller's value is left as it was.
    if (!callback.hit.collider) {
        return false;
    }
    hit.distance = callback.hit.fraction * span.length;
    // The distance is how far the sphere's centre travels, so the contact point can't be worked
    // out from it as for a ray and comes from the callback.
    hit.point = callback.hit.point;
    hit.normal = callback.hit.normal;
    hit.collider = callback.hit.collider;
    return true;
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    if (!(radius >= 0.0f)) {
        return {};
    }
    btSphereShape sphere(radius);
    // A temporary object that is never added to the world: contactTest needs just its shape and
    // pose.
    btCollisionObject query;
    query.setCollisionShape(&sphere);
    query.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(position)));
    QueryCallbacks::Overlap callback(MakeFilter(layerMask, triggers), &query);
    PhysicsWorld::Get().SyncIfMoved();
    PhysicsWorld::Get().dynamicsWorld().contactTest(&query, callback);
    return callback.colliders;
}

void Physics::SyncTransforms() {
    PhysicsWorld::Get().SyncTransforms();
}

void Physics::Simulate(float step) {
    PhysicsWorld::Get().Step(step);
}

bool Physics::selfTestPassed() {
    return PhysicsWorld::Get().selfTestPassed();
}

}  // namespace Engine

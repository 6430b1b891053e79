#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/Types.h"
#include "engine/physics/ContactTracker.h"

class btBroadphaseInterface;
class btCollisionDispatcher;
class btCollisionObject;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btSequentialImpulseConstraintSolver;
struct btOverlapFilterCallback;

namespace Engine {

class Collider;
class GameObject;
class Joint;
class Rigidbody;

// The one Bullet world behind the physics components. Each object with colliders or a body has an
// entry; any change to an object's colliders or body rebuilds that entry's Bullet objects. Transforms
// moved by code are pushed into the world before each step; dynamic bodies write their pose back after.
class PhysicsWorld {
public:
    static PhysicsWorld& Get();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void AddCollider(Collider& collider);
    // With `notify`, the collider's contacts end with exit calls; without (destructors), silently.
    void RemoveCollider(Collider& collider, bool notify);
    void AddRigidbody(Rigidbody& body);
    void RemoveRigidbody(Rigidbody& body);
    void AddJoint(Joint& joint);
    void RemoveJoint(Joint& joint);
    void RebuildJoint(Joint& joint);
    void RebuildObject(GameObject& object);

    void Step(float deltaTime);
    void SyncTransforms();
    // SyncTransforms, skipped when no transform has moved since the last one.
    void SyncIfMoved();

    btDiscreteDynamicsWorld& dynamicsWorld() { return *world_; }
    Vector3 gravity() const;
    void SetGravity(const Vector3& gravity);
    bool selfTestPassed() const { return selfTestPassed_; }

    // The collider behind a Bullet object (and, for a body, the index of the compound child hit).
    static Collider* ColliderOf(const btCollisionObject* object, int childIndex);
    static GameObject* ObjectOf(const btCollisionObject* object);
    static bool IsTriggerObject(const btCollisionObject* object);
    // Whether queries may report the object (a body without solid colliders has nothing to hit).
    static bool IsQueryable(const btCollisionObject* object);

private:
    struct Entry {
        GameObject* object = nullptr;
        Rigidbody* rigidbody = nullptr;
        std::vector<Collider*> colliders;
        std::uint64_t syncedPose = 0;
        Vector3 syncedScale{1.0f};
    };

    PhysicsWorld();
    Entry& EntryOf(GameObject& object);
    void DropEntryIfEmpty(GameObject& object);
    void Detach(Entry& entry);
    void Attach(Entry& entry);
    void AttachBody(Entry& entry);
    void AttachStandalone(Collider& collider, Rigidbody* body);
    void PlaceStandalone(Collider& collider);
    void SyncEntry(Entry& entry);
    void WriteBackBodies();
    void GatherContacts();
    void Dispatch(const std::vector<ContactTracker::Event>& events);
    void RemoveJointsOf(Rigidbody& body);
    void CreateMissingJoints();
    void UpdateHook();

    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<btOverlapFilterCallback> filter_;
    std::unordered_map<const GameObject*, Entry> entries_;
    std::vector<const GameObject*> order_;  // entries in creation order, for deterministic passes
    std::vector<Joint*> joints_;
    ContactTracker contacts_;
    std::uint64_t syncedPoses_ = 0;
    int hookId_ = 0;
    bool selfTestPassed_ = false;
};

}  // namespace Engine

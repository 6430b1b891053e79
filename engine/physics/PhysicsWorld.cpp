/*
 * Owns the Bullet world and keeps it in step with the scene's colliders, rigid bodies and joints.
 * An object with a collider or body has an entry; changing its parts detaches the Bullet objects
 * built for it and attaches new ones. A body's solid colliders become children of one compound
 * shape, while triggers and colliders without a body get standalone objects. A step takes in moved
 * transforms, simulates, writes poses back, gathers touching pairs and then calls the behaviours.
 * User indices and pointers on the Bullet objects lead back to the components.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSelfTest.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

using BulletConvert::FromBullet;
using BulletConvert::ToBullet;

// What a Bullet object stands for (its user index); its user pointer is the component.
enum ObjectKind : int { kStandalone = 1, kBody = 2, kEmptyBody = 3 };

// Contacts closer than this count as touching; Bullet keeps points a little apart before they meet.
constexpr btScalar kTouchDistance = 0.0f;

// The index must be checked before the cast: a standalone object's user pointer is a Collider, not
// a Rigidbody.
Rigidbody* BodyOf(const btCollisionObject* object) {
    const int kind = object->getUserIndex();
    return kind == kBody || kind == kEmptyBody ? static_cast<Rigidbody*>(object->getUserPointer()) : nullptr;
}

bool IsDynamicBody(const btCollisionObject* object) {
    return BodyOf(object) != nullptr && !object->isStaticOrKinematicObject();
}

// Decides which pairs the broadphase hands to the narrowphase: never two parts of one object, only
// layers that collide, triggers with anything, solid shapes only when a dynamic body takes part.
struct LayerPairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        const auto* a = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
        // A body without solid colliders carries a placeholder shape, which must not touch
        // anything.
        if (a->getUserIndex() == kEmptyBody || b->getUserIndex() == kEmptyBody) {
            return false;
        }
        const GameObject* objectA = PhysicsWorld::ObjectOf(a);
        const GameObject* objectB = PhysicsWorld::ObjectOf(b);
        // Without the first test, a body's own trigger would report the solid colliders beside it.
        if (objectA == objectB || !Physics::LayersCollide(objectA->layer(), objectB->layer())) {
            return false;
        }
        // Comes before the test for a dynamic body, so a trigger also notices static scenery and
        // kinematic bodies.
        if (PhysicsWorld::IsTriggerObject(a) || PhysicsWorld::IsTriggerObject(b)) {
            return true;
        }
        return IsDynamicBody(a) || IsDynamicBody(b);
    }
};

// Counts ancestors: a root gives 0 and its grandchild 2. WriteBackBodies sorts by this.
int Depth(const Transform* transform) {
    int depth = 0;
    for (const Transform* node = transform->parent(); node; node = node->parent()) {
        ++depth;
    }
    return depth;
}

btTransform PoseOf(const Transform& transform) {
    return ToBullet(transform.position(), transform.rotation());
}

// Compares axis by axis with a small tolerance, so rounding in a computed scale doesn't make
// SyncEntry rebuild the shapes. 1 and 1.0000005 are the same; 1 and 1.001 are not.
bool SameScale(const Vector3& a, const Vector3& b) {
    return glm::all(glm::lessThanEqual(glm::abs(a - b), Vector3(1e-6f)));
}

// Calls `call` on every live, enabled behaviour of the collider's object.
template <typename Call>
void ForEachReceiver(Collider& collider, Call call) {
    GameObject* object = collider.gameObject();
    if (!object || object->IsDestroying()) {
        return;
    }
    // Goes by index and reads the size anew each round, because a call may add components and so
    // reallocate the list. The state is tested just before each call, so a behaviour disabled by
    // an earlier one is passed over.
    for (std::size_t i = 0; i < object->components().size(); ++i) {
        auto* behaviour = dynamic_cast<Behaviour*>(object->components()[i].get());
        if (behaviour && !behaviour->IsDestroying() && behaviour->IsActiveAndEnabled()) {
            call(*behaviour);
        }
    }
}

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
    // Never destroyed: components may still leave the world while other statics go at exit.
    static PhysicsWorld* world = new PhysicsWorld();
    return *world;
}

// The dynamics world keeps plain pointers to the dispatcher, broadphase, solver and configuration,
// so these must exist before it and outlive it.
PhysicsWorld::PhysicsWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())),
      filter_(std::make_unique<LayerPairFilter>()) {
    // Set before any object is added, so that no pair forms without the layer rules.
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    // Static shapes are updated by hand when code moves them.
    world_->setForceUpdateAllAabbs(false);
    world_->setGravity(btVector3(0.0f, -9.81f, 0.0f));
    selfTestPassed_ = PhysicsSelfTest::Run();
}

PhysicsWorld::~PhysicsWorld() {
    if (hookId_ != 0) {
        Runtime::RemoveHook(hookId_);
    }
}

Vector3 PhysicsWorld::gravity() const {
    return FromBullet(world_->getGravity());
}

void PhysicsWorld::SetGravity(const Vector3& gravity) {
    world_->setGravity(ToBullet(gravity));
    // Bullet keeps gravity in each body as well as in the world, so bodies in the simulation are
    // set up again for the new value.
    for (const GameObject* object : order_) {
        Rigidbody* body = entries_.at(object).rigidbody;
        if (body && body->InSimulation()) {
            body->ApplyMassProperties();
        }
    }
}

// ---- registration --------------------------------------------------------------------------------

PhysicsWorld::Entry& PhysicsWorld::EntryOf(GameObject& object) {
    // An existing entry is returned untouched. A new one also goes into order_, which gives loops
    // a steady order of registration; the two must hold the same objects, as some loops look
    // entries up with at().
    auto [it, inserted] = entries_.try_emplace(&object);
    if (inserted) {
        it->second.object = &object;
        order_.push_back(&object);
        UpdateHook();
    }
    return it->second;
}

// Once this has run, references to the entry may be dangling, so callers do it last.
void PhysicsWorld::DropEntryIfEmpty(GameObject& object) {
    auto it = entries_.find(&object);
    if (it != entries_.end() && !it->second.rigidbody && it->second.colliders.empty()) {
        entries_.erase(it);
        std::erase(order_, &object);
        UpdateHook();
    }
}

void PhysicsWorld::UpdateHook() {
    // The step hook exists only while there are entries, and an id of 0 means no hook. The first
    // entry adds it and the last one to go removes it.
    if (entries_.empty() && hookId_ != 0) {
        Runtime::RemoveHook(hookId_);
        hookId_ = 0;
        contacts_.Clear();
    } else if (!entries_.empty() && hookId_ == 0) {
        hookId_ = Runtime::AddHook(FramePhase::Physics, [this] { Step(Time::fixedDeltaTime); });
    }
}

void PhysicsWorld::AddCollider(Collider& collider) {
    Entry& entry = EntryOf(*collider.gameObject());
    // Detach has to run before the list changes, so that it takes down just what was built for the
    // old list.
    Detach(entry);
    collider.inWorld_ = true;
    entry.colliders.push_back(&collider);
    Attach(entry);
}

void PhysicsWorld::RemoveCollider(Collider& collider, bool notify) {
    auto it = entries_.find(collider.gameObject());
    if (it != entries_.end()) {
        Entry& entry = it->second;
        Detach(entry);
        std::erase(entry.colliders, &collider);
        collider.inWorld_ = false;
        // The shape may be freed only now: until Detach has run, a compound or standalone object
        // still points to it.
        collider.shape_.reset();
        Attach(entry);
    }
    collider.inWorld_ = false;
    // Forget ends the collider's open pairs in any case; without `notify` the exit events are
    // simply dropped.
    const std::vector<ContactTracker::Event> exits = contacts_.Forget(collider);
    if (notify) {
        Dispatch(exits);
    }
    if (it != entries_.end()) {
        DropEntryIfEmpty(*collider.gameObject());
    }
}

void PhysicsWorld::AddRigidbody(Rigidbody& body) {
    Entry& entry = EntryOf(*body.gameObject());
    Detach(entry);
    body.inWorld_ = true;
    entry.rigidbody = &body;
    Attach(entry);
}

void PhysicsWorld::RemoveRigidbody(Rigidbody& body) {
    auto it = entries_.find(body.gameObject());
    if (it == entries_.end()) {
        return;
    }
    Detach(it->second);
    body.inWorld_ = false;
    // The slot is cleared only if it still holds this body, so another one registered since is
    // kept.
    if (it->second.rigidbody == &body) {
        it->second.rigidbody = nullptr;
    }
    // With the body gone, Attach gives the remaining solid colliders standalone objects, and they
    // stay in the world as scenery.
    Attach(it->second);
    DropEntryIfEmpty(*body.gameObject());
}

// Picks up whatever Attach builds in, such as shapes, centres and trigger flags. An object without
// an entry is left alone.
void PhysicsWorld::RebuildObject(GameObject& object) {
    auto it = entries_.find(&object);
    if (it != entries_.end()) {
        Detach(it->second);
        Attach(it->second);
    }
}

// ---- building Bullet objects ---------------------------------------------------------------------

void PhysicsWorld::Detach(Entry& entry) {
    if (Rigidbody* body = entry.rigidbody) {
        // Joints go first, because their constraints refer to the Bullet body that is about to
        // leave the world.
        RemoveJointsOf(*body);
        // A broadphase handle shows that the body is in the world; one that was never added must
        // not be removed.
        if (body->body_->getBroadphaseHandle()) {
            world_->removeRigidBody(body->body_.get());
        }
        body->members_.clear();
        // The body is switched to its placeholder before the compound is freed, so it never points
        // to a dead shape.
        body->body_->setCollisionShape(body->emptyShape_.get());
        body->compound_.reset();
    }
    for (Collider* collider : entry.colliders) {
        if (collider->standalone_) {
            world_->removeCollisionObject(collider->standalone_.get());
            collider->standalone_.reset();
        }
        collider->attachedRigidbody_ = nullptr;
    }
}

void PhysicsWorld::Attach(Entry& entry) {
    const Transform& transform = *entry.object->transform();
    // Scale and pose version are noted as the shapes are built, so SyncEntry can tell later
    // whether anything has changed since.
    entry.syncedScale = transform.lossyScale();
    entry.syncedPose = transform.poseVersion();
    for (Collider* collider : entry.colliders) {
        collider->shape_ = collider->CreateShape(entry.syncedScale);
        // ColliderOf follows this pointer from a compound's child back to its collider.
        collider->shape_->setUserPointer(collider);
    }
    const bool hasBody = entry.rigidbody != nullptr;
    if (hasBody) {
        AttachBody(entry);
    }
    for (Collider* collider : entry.colliders) {
        // Solid colliders of a body are already in its compound. A body with two boxes and a
        // trigger thus gives one compound of two children and one standalone object.
        if (!hasBody || collider->isTrigger()) {
            AttachStandalone(*collider, entry.rigidbody);
        }
    }
    if (hasBody) {
        // Detach dropped the body's constraints, and they can be made again now that it is back in
        // the world.
        CreateMissingJoints();
    }
}

void PhysicsWorld::AttachBody(Entry& entry) {
    Rigidbody& body = *entry.rigidbody;
    body.compound_ = std::make_unique<btCompoundShape>(true, static_cast<int>(entry.colliders.size()));
    for (Collider* collider : entry.colliders) {
        if (collider->isTrigger()) {
            continue;
        }
        // The shapes are built at world scale but the compound itself is not scaled, so the centre
        // is scaled here: a centre of (1, 0, 0) at scale 2 puts the child at x = 2.
        const btTransform local(btQuaternion::getIdentity(),
                                ToBullet(collider->center() * entry.syncedScale));
        body.compound_->addChildShape(local, collider->shape_.get());
        body.members_.push_back(collider);
        collider->attachedRigidbody_ = &body;
    }
    btRigidBody& rigid = *body.body_;
    // A body whose colliders are all triggers counts as empty too: it still moves, but takes no
    // part in pairs or queries.
    const bool solid = !body.members_.empty();
    rigid.setCollisionShape(solid ? static_cast<btCollisionShape*>(body.compound_.get())
                                  : body.emptyShape_.get());
    rigid.setUserPointer(&body);
    rigid.setUserIndex(solid ? kBody : kEmptyBody);
    const btTransform pose = PoseOf(*entry.object->transform());
    rigid.setWorldTransform(pose);
    // Both transforms get the same pose, so a rebuild isn't taken for movement.
    rigid.setInterpolationWorldTransform(pose);
    // The mass must be set before the body is added, since Bullet sorts it as static or dynamic at
    // that moment.
    body.ApplyMassProperties();
    body.ApplyDamping();
    world_->addRigidBody(&rigid);
    body.ApplyMassProperties();  // adding resets the gravity of bodies that ignore it
}

void PhysicsWorld::AttachStandalone(Collider& collider, Rigidbody* body) {
    collider.standalone_ = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *collider.standalone_;
    object.setCollisionShape(collider.shape_.get());
    object.setUserPointer(&collider);
    object.setUserIndex(kStandalone);
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (collider.isTrigger()) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        // Bullet skips a pair when both objects are asleep. A trigger that stays awake goes on
        // reporting sleeping bodies and scenery.
        object.setActivationState(DISABLE_DEACTIVATION);
    } else {
        // Scenery never wakes up by itself; it is moved (and its bounds refreshed) only through sync.
        object.setActivationState(ISLAND_SLEEPING);
    }
    object.setCollisionFlags(flags);
    collider.attachedRigidbody_ = body;
    // Placed before it is added, so that it enters the broadphase with the right bounds.
    PlaceStandalone(collider);
    // The group and mask given here don't decide which pairs form, because LayerPairFilter
    // replaces Bullet's own test.
    world_->addCollisionObject(&object, btBroadphaseProxy::StaticFilter, btBroadphaseProxy::AllFilter);
}

void PhysicsWorld::PlaceStandalone(Collider& collider) {
    const ShapePose pose = collider.WorldShapePose();
    collider.standalone_->setWorldTransform(ToBullet(pose.position, pose.rotation));
    // False when called from AttachStandalone, before the object is added. After that the bounds
    // must be refreshed by hand, because the automatic update is off and pairs would be sought at
    // the old place.
    if (collider.standalone_->getBroadphaseHandle()) {
        world_->updateSingleAabb(collider.standalone_.get());
    }
}

// ---- joints --------------------------------------------------------------------------------------

void PhysicsWorld::AddJoint(Joint& joint) {
    joint.inWorld_ = true;
    joints_.push_back(&joint);
    // A joint that can't be connected yet stays in the list without a constraint and is tried
    // again when a body is attached or another joint is added.
    CreateMissingJoints();
}

void PhysicsWorld::RemoveJoint(Joint& joint) {
    if (joint.constraint_) {
        world_->removeConstraint(joint.constraint_.get());
        joint.constraint_.reset();
    }
    joint.inWorld_ = false;
    std::erase(joints_, &joint);
}

void PhysicsWorld::RebuildJoint(Joint& joint) {
    if (joint.constraint_) {
        world_->removeConstraint(joint.constraint_.get());
        joint.constraint_.reset();
    }
    joint.hasFrames_ = false;
    CreateMissingJoints();
}

// Takes away the constraints but leaves the joints listed, so that CreateMissingJoints can connect
// them again after a rebuild.
void PhysicsWorld::RemoveJointsOf(Rigidbody& body) {
    for (Joint* joint : joints_) {
        if (joint->constraint_ && joint->Involves(body)) {
            world_->removeConstraint(joint->constraint_.get());
            joint->constraint_.reset();
        }
    }
}

void PhysicsWorld::CreateMissingJoints() {
    for (Joint* joint : joints_) {
        if (!joint->constraint_) {
            // No constraint means the joint can't be connected for now, which is not an error.
            if (auto constraint = joint->Connect()) {
                joint->constraint_ = std::move(constraint);
                // Bullet's flag turns collisions between the linked bodies off, hence the
                // negation.
                world_->addConstraint(joint->constraint_.get(), !joint->enableCollision());
            }
        }
    }
}

// ---- stepping ------------------------------------------------------------------------------------

void PhysicsWorld::SyncTransforms() {
    // Walks a copy and looks each object up again, so a change to order_ during the walk can't
    // break the loop.
    for (const GameObject* object : std::vector<const GameObject*>(order_)) {
        auto it = entries_.find(object);
        if (it != entries_.end()) {
            SyncEntry(it->second);
        }
    }
    // From here SyncIfMoved costs one comparison until some transform gets a newer version.
    syncedPoses_ = Transform::latestPoseVersion();
}

void PhysicsWorld::SyncIfMoved() {
    if (Transform::latestPoseVersion() != syncedPoses_) {
        SyncTransforms();
    }
}

void PhysicsWorld::SyncEntry(Entry& entry) {
    const Transform& transform = *entry.object->transform();
    if (transform.poseVersion() == entry.syncedPose) {
        return;
    }
    // Scale is built into the shapes, so a new scale needs a rebuild, while a move or turn needs
    // just a new pose. Attach records both scale and version, so nothing is left to do after it.
    if (!SameScale(transform.lossyScale(), entry.syncedScale)) {
        Detach(entry);
        Attach(entry);
        return;
    }
    if (Rigidbody* body = entry.rigidbody) {
        btRigidBody& rigid = *body->body_;
        const btTransform pose = PoseOf(transform);
        rigid.setWorldTransform(pose);
        // A kinematic body keeps its previous interpolation pose, because Bullet works out its
        // velocity from the difference and uses that to push what it touches. For a dynamic body
        // the move is a jump without velocity, and it is woken so that it reacts to its new place.
        if (!body->isKinematic()) {
            rigid.setInterpolationWorldTransform(pose);
            rigid.activate(true);
        }
        world_->updateSingleAabb(&rigid);
    }
    // Covers scenery as well as a body's triggers, which are not part of its compound and don't
    // follow it on their own.
    for (Collider* collider : entry.colliders) {
        if (collider->standalone_) {
            PlaceStandalone(*collider);
        }
    }
    entry.syncedPose = transform.poseVersion();
}

void PhysicsWorld::Step(float deltaTime) {
    SyncTransforms();
    // With a step of zero nothing is simulated, but transforms are still synced and events still
    // sent.
    if (deltaTime > 0.0f) {
        // With zero substeps Bullet advances by exactly deltaTime in one go, without splitting it
        // or carrying time over.
        world_->stepSimulation(deltaTime, 0, deltaTime);
    }
    WriteBackBodies();
    syncedPoses_ = Transform::latestPoseVersion();
    GatherContacts();
    // Behaviours are called last, after the walk over the manifolds, because they may add or
    // remove colliders and so change them.
    Dispatch(contacts_.FinishStep());
}

void PhysicsWorld::WriteBackBodies() {
    std::vector<std::pair<int, Entry*>> moving;
    for (const GameObject* object : order_) {
        Entry& entry = entries_.at(object);
        Rigidbody* body = entry.rigidbody;
        // Kinematic bodies take their pose from the transform, and sleeping ones have not moved,
        // so neither is written back.
        if (body && !body->isKinematic() && body->body_->isActive()) {
            moving.emplace_back(Depth(entry.object->transform()), &entry);
        }
    }
    // Parents first: placing a parent moves its children, which are then placed in their turn.
    std::stable_sort(moving.begin(), moving.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [depth, entry] : moving) {
        const btTransform& pose = entry->rigidbody->body_->getWorldTransform();
        entry->object->transform()->SetPositionAndRotation(FromBullet(pose.getOrigin()),
                                                           glm::normalize(FromBullet(pose.getRotation())));
    }
    // A second pass, once all the bodies are placed, so that triggers and versions are taken from
    // final transforms. The stored version keeps the next sync from mistaking the simulation's own
    // moves for moves by code.
    for (auto& [depth, entry] : moving) {
        for (Collider* collider : entry->colliders) {
            if (collider->standalone_) {
                PlaceStandalone(*collider);
            }
        }
        entry->syncedPose = entry->object->transform()->poseVersion();
    }
}

void PhysicsWorld::GatherContacts() {
    const int manifolds = dispatcher_->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(i);
        const btCollisionObject* objectA = manifold->getBody0();
        const btCollisionObject* objectB = manifold->getBody1();
        const Rigidbody* bodyA = BodyOf(objectA);
        const Rigidbody* bodyB = BodyOf(objectB);
        // Velocity of B as seen from A, with a side that has no body taken as still. If A moves at
        // 3 and B at -2 along x, the result is -5.
        const Vector3 relative =
            (bodyB ? bodyB->velocity() : Vector3(0.0f)) - (bodyA ? bodyA->velocity() : Vector3(0.0f));
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            // Positive distance is a gap: a point at 0.01 is skipped, while 0 and -0.01 count as
            // touching.
            if (point.getDistance() > kTouchDistance) {
                continue;
            }
            Collider* a = ColliderOf(objectA, point.m_index0);
            Collider* b = ColliderOf(objectB, point.m_index1);
            // The pair filter runs when a pair forms, so layers set to ignore each other later are
            // left out of the events here.
            if (!a || !b || !Physics::LayersCollide(a->gameObject()->layer(), b->gameObject()->layer())) {
                continue;
            }
            // Bullet's normal on B points toward A, which is the direction ContactPoint describes
            // when A is the receiver.
            const ContactPoint contact{FromBullet(point.getPositionWorldOnA()),
                                       FromBullet(point.m_normalWorldOnB), point.getDistance()};
            contacts_.Touch(*a, *b, a->isTrigger() || b->isTrigger(), contact, relative);
        }
    }
}

void PhysicsWorld::Dispatch(const std::vector<ContactTracker::Event>& events) {
    using Kind = ContactTracker::EventKind;
    for (const ContactTracker::Event& event : events) {
        // Looked up at the event's turn, not earlier, since a previous call in the batch may have
        // destroyed either collider.
        Collider* a = event.a.Get();
        Collider* b = event.b.Get();
        if (!a || !b) {
            continue;
        }
        const bool ending = event.kind == Kind::TriggerExit || event.kind == Kind::CollisionExit;
        const bool trigger = event.kind == Kind::TriggerEnter || event.kind == Kind::TriggerStay ||
                             event.kind == Kind::TriggerExit;
        // An earlier call of this batch may have ended the pair already.
        if (!ending && !contacts_.Has(*a, *b, trigger)) {
            continue;
        }
        const auto deliver = [&](Collider& self, Collider& other, bool fromA) {
            switch (event.kind) {
                case Kind::TriggerEnter:
                    ForEachReceiver(self, [&](Behaviour& behaviour) { behaviour.OnTriggerEnter(other); });
                    break;
                case Kind::TriggerStay:
                    ForEachReceiver(self, [&](Behaviour& behaviour) { behaviour.OnTriggerStay(other); });
                    break;
                case Kind::TriggerExit:
                    ForEachReceiver(self, [&](Behaviour& behaviour) { behaviour.OnTriggerExit(other); });
                    break;
                case Kind::CollisionEnter:
                case Kind::CollisionExit: {
                    Collision collision;
                    collision.collider = &other;
                    // The event is stored from A's side, so B gets the velocity and the normals
                    // reversed.
                    collision.relativeVelocity = fromA ? event.relativeVelocity : -event.relativeVelocity;
                    // Copied by value, so flipping a normal leaves the stored event unchanged.
                    for (ContactPoint contact : event.contacts) {
                        if (!fromA) {
                            contact.normal = -contact.normal;
                        }
                        collision.contacts.push_back(contact);
                    }
                    const bool enter = event.kind == Kind::CollisionEnter;
                    ForEachReceiver(self, [&](Behaviour& behaviour) {
                        enter ? behaviour.OnCollisionEnter(collision) : behaviour.OnCollisionExit(collision);
                    });
                    break;
                }
            }
        };
        deliver(*a, *b, true);
        if (Collider* stillB = event.b.Get(); stillB && (ending || contacts_.Has(*a, *stillB, trigger))) {
            deliver(*stillB, *a, false);
        }
    }
}

// ---- lookups -------------------------------------------------------------------------------------

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* object, int childIndex) {
    switch (object->getUserIndex()) {
        case kStandalone:
            return static_cast<Collider*>(object->getUserPointer());
        case kBody: {
            const auto* compound = static_cast<const btCompoundShape*>(object->getCollisionShape());
            // The index can fall outside the children, for instance -1. With a single child the
            // collider is still certain; with several it is not, and null makes GatherContacts
            // skip the point.
            if (childIndex < 0 || childIndex >= compound->getNumChildShapes()) {
                return compound->getNumChildShapes() == 1
                           ? static_cast<Collider*>(compound->getChildShape(0)->getUserPointer())
                           : nullptr;
            }
            return static_cast<Collider*>(compound->getChildShape(childIndex)->getUserPointer());
        }
        default:
            return nullptr;
    }
}

// Any index other than kStandalone is read as a body, so pass only objects that this world has set
// up with a user pointer.
GameObject* PhysicsWorld::ObjectOf(const btCollisionObject* object) {
    if (object->getUserIndex() == kStandalone) {
        return static_cast<Collider*>(object->getUserPointer())->gameObject();
    }
    return static_cast<Rigidbody*>(object->getUserPointer())->gameObject();
}

// A trigger is always a standalone object, as AttachBody leaves triggers out of the compound.
bool PhysicsWorld::IsTriggerObject(const btCollisionObject* object) {
    return object->getUserIndex() == kStandalone &&
           (object->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE);
}

// Leaves out bodies that have only their placeholder shape, which stands for no collider.
bool PhysicsWorld::IsQueryable(const btCollisionObject* object) {
    return object->getUserIndex() == kStandalone || object->getUserIndex() == kBody;
}

}  // namespace Engine

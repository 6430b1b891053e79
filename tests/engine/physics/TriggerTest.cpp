/*
 * Checks which contact callbacks objects get, in what order and how often. A still trigger zone
 * and a kinematic visitor each carry a log component that turns callbacks into strings. The tests
 * move, disable or destroy one side, step the world, and compare the logs with the expected lists.
 * The timing is part of the check: some changes report an exit at once, others only in a later
 * step. Layer pairs can be ignored through a global matrix, which is reset after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhysicsScene.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/ProjectLayers.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestWorld.h"

namespace Engine {
namespace {

using namespace PhysicsScene;

// Logs every trigger and collision call its object gets, as "<kind> <other object>".
class ContactLog : public Behaviour {
public:
    std::vector<std::string> calls;
    void OnTriggerEnter(Collider& other) override { calls.push_back("enter " + other.name()); }
    void OnTriggerStay(Collider& other) override { calls.push_back("stay " + other.name()); }
    void OnTriggerExit(Collider& other) override { calls.push_back("exit " + other.name()); }
    void OnCollisionEnter(const Collision& collision) override {
        calls.push_back("hit " + collision.gameObject()->name());
        // A collision may come without contact points, and front() on an empty vector is
        // undefined, so the normal falls back to zero. Only the latest hit is kept.
        normal = collision.contacts.empty() ? Vector3(0.0f) : collision.contacts.front().normal;
    }
    void OnCollisionExit(const Collision& collision) override {
        calls.push_back("part " + collision.gameObject()->name());
    }
    Vector3 normal{0.0f};
};

class TriggerTest : public ::testing::Test {
protected:
    // The zone covers x from -1 to 1 and has no body of its own. The visitor waits at x = 10, far
    // outside, with a kinematic body, so it moves only when a test sets its position.
    void SetUp() override {
        zone_ = Box("Zone", {0, 1, 0}, {2, 2, 2});
        zone_->SetIsTrigger(true);
        zoneLog_ = zone_->gameObject()->AddComponent<ContactLog>();
        visitor_ = Sphere("Visitor", {10, 1, 0}, 0.5f, LayerMask::NameToLayer("Player"));
        Kinematic(*visitor_);
        visitorLog_ = visitor_->gameObject()->AddComponent<ContactLog>();
    }
    void TearDown() override { Physics::ResetCollisionMatrix(); }

    // Includes one step, so the enter call has already arrived when this returns.
    void MoveVisitorInside() {
        visitor_->transform()->SetPosition({0, 1, 0});
        world.Step();
    }

    TestWorld world{0.02f};  // one physics step per frame
    BoxCollider* zone_ = nullptr;
    SphereCollider* visitor_ = nullptr;
    ContactLog* zoneLog_ = nullptr;
    ContactLog* visitorLog_ = nullptr;
};

TEST_F(TriggerTest, EnterThenStayEveryStepThenExitOnBothSides) {
    world.Step();
    EXPECT_TRUE(zoneLog_->calls.empty());
    MoveVisitorInside();
    world.Step(2);
    visitor_->transform()->SetPosition({10, 1, 0});
    world.Step();
    world.Step();
    // The four steps after the move inside give one enter, two stays and one exit. The fifth step,
    // with the visitor already gone, must add nothing.
    EXPECT_EQ(zoneLog_->calls,
              (std::vector<std::string>{"enter Visitor", "stay Visitor", "stay Visitor", "exit Visitor"}));
    EXPECT_EQ(visitorLog_->calls,
              (std::vector<std::string>{"enter Zone", "stay Zone", "stay Zone", "exit Zone"}));
}

TEST_F(TriggerTest, StaticTriggerMovedByItsTransformFindsTheVisitor) {
    // Here the zone moves and the visitor stands still. One step has to be enough to find the
    // overlap.
    zone_->transform()->SetPosition({10, 1, 0});
    world.Step();
    EXPECT_EQ(zoneLog_->calls, (std::vector<std::string>{"enter Visitor"}));
}

TEST_F(TriggerTest, ExitIsReportedWhenTheOtherSideGoesAway) {
    struct Case {
        const char* name;
        void (*end)(SphereCollider&);
        std::vector<std::string> calls;  // destroys take effect at the end of the frame, after its step
    };
    const std::vector<Case> cases = {
        {"destroyed",
         [](SphereCollider& c) { Destroy(c.gameObject()); },
         {"enter Visitor", "stay Visitor", "exit Visitor"}},
        {"deactivated",
         [](SphereCollider& c) { c.gameObject()->SetActive(false); },
         {"enter Visitor", "exit Visitor"}},
        {"parent deactivated",
         [](SphereCollider& c) {
             GameObject* holder = GameObject::Create("Holder");
             // Keeping the world position leaves the visitor inside the zone, so the exit can only
             // come from switching off the parent.
             c.transform()->SetParent(holder->transform(), true);
             holder->SetActive(false);
         },
         {"enter Visitor", "exit Visitor"}},
        {"collider disabled",
         [](SphereCollider& c) { c.SetEnabled(false); },
         {"enter Visitor", "exit Visitor"}},
        {"collider destroyed",
         [](SphereCollider& c) { Destroy(&c); },
         {"enter Visitor", "stay Visitor", "exit Visitor"}},
    };
    // A destroyed object still takes part in the next step, hence the extra stay in those two
    // lists. The other cases take effect at once and go straight to the exit.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MoveVisitorInside();
        ASSERT_EQ(zoneLog_->calls, (std::vector<std::string>{"enter Visitor"}));
        c.end(*visitor_);
        world.Step();
        EXPECT_EQ(zoneLog_->calls, c.calls);
        // Further steps must not repeat the exit.
        world.Step(3);
        EXPECT_EQ(zoneLog_->calls, c.calls);
        zoneLog_->calls.clear();
        // Each round uses up its visitor, so a new one is made outside the zone. visitorLog_ still
        // points at the log of the first one, so this test reads only zoneLog_.
        visitor_ = Sphere("Visitor", {10, 1, 0}, 0.5f, LayerMask::NameToLayer("Player"));
        Kinematic(*visitor_);
    }
}

TEST_F(TriggerTest, DisablingTheTriggerTellsTheVisitorWhoseObjectStaysActive) {
    MoveVisitorInside();
    visitorLog_->calls.clear();
    zone_->SetEnabled(false);
    // There is no step in between: disabling the collider reports the exit right away, to both
    // sides.
    EXPECT_EQ(visitorLog_->calls, (std::vector<std::string>{"exit Zone"}));
    EXPECT_EQ(zoneLog_->calls, (std::vector<std::string>{"enter Visitor", "exit Visitor"}));
    zone_->SetEnabled(true);
    // The visitor never left, so the enabled zone has to report a fresh enter.
    world.Step();
    EXPECT_EQ(visitorLog_->calls, (std::vector<std::string>{"exit Zone", "enter Zone"}));
}

TEST_F(TriggerTest, DestroyingAnObjectInsideACallbackIsSafe) {
    class Destroyer : public Behaviour {
    public:
        void OnTriggerEnter(Collider& other) override { Destroy(other.gameObject()); }
    };
    zone_->gameObject()->AddComponent<Destroyer>();
    MoveVisitorInside();
    // The visitor was destroyed at the end of the frame in which it entered, so this step brings
    // the exit with no stay before it.
    world.Step();
    EXPECT_EQ(zoneLog_->calls, (std::vector<std::string>{"enter Visitor", "exit Visitor"}));
}

TEST_F(TriggerTest, IgnoredLayerPairsNeverMeet) {
    Physics::IgnoreLayerCollision(LayerMask::NameToLayer("Player"), LayerMask::NameToLayer("Default"));
    MoveVisitorInside();
    EXPECT_TRUE(zoneLog_->calls.empty());
    // These two pairs come from the project's own matrix and are not touched by the call above.
    EXPECT_FALSE(Physics::LayersCollide(LayerMask::NameToLayer("Ragdoll"), LayerMask::NameToLayer("Player")));
    EXPECT_TRUE(Physics::LayersCollide(LayerMask::NameToLayer("Ragdoll"), LayerMask::NameToLayer("Ground")));
}

TEST_F(TriggerTest, TriggersMeetOtherTriggers) {
    visitor_->SetIsTrigger(true);
    MoveVisitorInside();
    EXPECT_EQ(zoneLog_->calls, (std::vector<std::string>{"enter Visitor"}));
}

TEST_F(TriggerTest, FallingBodyReportsCollisionEnterWithTheFloor) {
    // Built at z = 20, away from the zone, so only ball and floor meet. The ball has 1.5 to fall,
    // about 0.55 s, well within the 2 s.
    auto* floor = Box("Floor", {0, -0.5f, 20}, {10, 1, 10});
    auto* ball = Sphere("Ball", {0, 2, 20}, 0.5f);
    ball->gameObject()->AddComponent<Rigidbody>();
    auto* ballLog = ball->gameObject()->AddComponent<ContactLog>();
    auto* floorLog = floor->gameObject()->AddComponent<ContactLog>();
    world.StepSeconds(2.0);
    ASSERT_FALSE(ballLog->calls.empty());
    EXPECT_EQ(ballLog->calls.front(), "hit Floor");
    EXPECT_EQ(floorLog->calls.front(), "hit Ball");
    // Each side gets the normal pointing towards itself, so the two have opposite signs.
    EXPECT_GT(ballLog->normal.y, 0.9f);  // pushes the ball up
    EXPECT_LT(floorLog->normal.y, -0.9f);
    Destroy(ball->gameObject());
    world.Step();
    // Destroying one side of a resting contact has to end it for the other, just as with triggers.
    EXPECT_EQ(floorLog->calls.back(), "part Ball");
}

}  // namespace
}  // namespace Engine

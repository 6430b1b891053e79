/*
 * Checks the static Physics queries (rays, sphere casts and overlaps) against scenes whose hit
 * points can be worked out by hand. The fixture lines up boxes along +Z with a different layer on
 * each, and a test queries that row or adds its own shapes to the scene. The mask, the trigger
 * option and the enabled state decide which colliders count, and the nearest of those is the
 * expected hit. Most queries run straight after objects are created or moved, without a world
 * step, so they have to see the current poses.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "PhysicsScene.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/ProjectLayers.h"
#include "engine/testing/TestWorld.h"

namespace Engine {
namespace {

using namespace PhysicsScene;

constexpr float kTolerance = 1e-4f;

// Compares axis by axis, so a failure shows which axis is off. The failure is reported at these
// lines and not at the caller, so the table loops rely on SCOPED_TRACE to tell which case it was.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

TEST(LayerTableTest, NamesAndMasksMatchTheNumbersGameDataUses) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Ragdoll"), 14);
    // 768 is 256 + 512, bits 8 and 9; 0x148 is 8 + 64 + 256, bits 3, 6 and 8. Obstacle is in both
    // lists, so it has to be layer 8 and Enemy layer 9. The query tests below use both numbers as
    // masks.
    EXPECT_EQ(LayerMask::GetMask({"Obstacle", "Enemy"}), 768);
    EXPECT_EQ(LayerMask::GetMask({"Ground", "Player", "Obstacle"}), 0x148);
    for (const char* name : {"Ground", "Obstacle", "Enemy", "Player", "Interactable", "SpawnObject"}) {
        const int layer = LayerMask::NameToLayer(name);
        // Ends the test on an unknown name, before -1 is passed on to LayerToName.
        ASSERT_GE(layer, 0) << name;
        EXPECT_EQ(LayerMask::LayerToName(layer), name);
    }
    // An unknown or empty name gives -1 and not 0, because 0 is the real layer Default. The result
    // has to be checked before it is used as a shift count.
    EXPECT_EQ(LayerMask::NameToLayer("Missing"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_TRUE(ProjectLayers::IsKnownTag("Item"));
    EXPECT_FALSE(ProjectLayers::IsKnownTag("Loot"));
}

class RaycastTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A row of unit boxes along +Z at the height of the sight rays, one per layer.
        interactable_ =
            Box("Interactable", {0, 1.5f, 3}, Vectors::one, LayerMask::NameToLayer("Interactable"));
        enemy_ = Box("Enemy", {0, 1.5f, 6}, Vectors::one, LayerMask::NameToLayer("Enemy"));
        Box("Player", {0, 1.5f, 9}, Vectors::one, LayerMask::NameToLayer("Player"));
        Box("Obstacle", {0, 1.5f, 12}, Vectors::one, LayerMask::NameToLayer("Obstacle"));
        Box("Wall", {0, 1.5f, 15}, Vectors::one, LayerMask::NameToLayer("Ground"));
        // The top face is at y = 0, so the level rays at height 1.5 pass over it.
        Box("Floor", {0, -0.5f, 0}, {100, 1, 100}, LayerMask::NameToLayer("Ground"));
    }
    // The switch is global to Physics. Left off, it would change the queries of whichever test
    // runs next in the process.
    void TearDown() override { Physics::SetQueriesHitTriggers(true); }

    TestWorld world{0.02f};
    // Only these two are kept, because a test switches them off; the other boxes are recognised by
    // the name in the hit.
    BoxCollider* interactable_ = nullptr;
    BoxCollider* enemy_ = nullptr;
};

TEST_F(RaycastTest, LayerMasksPickTheFirstColliderOnTheirLayers) {
    struct Case {
        int mask;
        float maxDistance;
        const char* expected;  // null: no hit
        float distance;
    };
    // A box is 1 deep, so its near face lies 0.5 before its centre: Enemy at z = 6 is hit at 5.5.
    // Mask 0x148 lets the ray through Interactable and Enemy and stops it at Player, since
    // Obstacle stands farther off. With a limit of 5 the Enemy face is out of reach, and nothing
    // in this scene is on Default, so those two cases expect no hit.
    const std::vector<Case> cases = {
        {kAllLayers, Physics::kInfinity, "Interactable", 2.5f},
        {768, Physics::kInfinity, "Enemy", 5.5f},
        {0x148, Physics::kInfinity, "Player", 8.5f},
        {1 << LayerMask::NameToLayer("Obstacle"), 100.0f, "Obstacle", 11.5f},
        {1 << LayerMask::NameToLayer("Ground"), 100.0f, "Wall", 14.5f},
        {768, 5.0f, nullptr, 0.0f},
        {1 << LayerMask::NameToLayer("Default"), 100.0f, nullptr, 0.0f},
    };
    const Vector3 origin(0, 1.5f, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mask " << c.mask << " max " << c.maxDistance);
        RaycastHit hit;
        const bool found = Physics::Raycast(origin, Vectors::forward, hit, c.maxDistance, c.mask);
        ASSERT_EQ(found, c.expected != nullptr);
        if (found) {
            EXPECT_EQ(hit.gameObject()->name(), c.expected);
            EXPECT_EQ(hit.collider, hit.gameObject()->GetComponent<Collider>());
            EXPECT_NEAR(hit.distance, c.distance, kTolerance);
            // The ray starts at z = 0 and runs along +Z, so the distance is also the z of the hit
            // point.
            ExpectNear(hit.point, {0, 1.5f, c.distance});
            ExpectNear(hit.normal, Vectors::back);
        }
    }
}

TEST_F(RaycastTest, HitsShapesWhereTheirPoseCentreAndScalePutThem) {
    auto* turned = Box("Turned", {-10, 0.5f, 0}, {4, 1, 1});
    // A quarter turn about Y lays the 4 long side along Z, which puts the face the ray meets at z
    // = 2.
    turned->transform()->SetEulerAngles({0, 90, 0});
    auto* stretched = Box("Stretched", {10, 0.5f, 0}, Vectors::one);
    stretched->transform()->SetLocalScale({1, 1, 6});
    auto* raised = Sphere("Raised", {0, 0, -10}, 1.0f);
    // The offset lifts the sphere to y = 2 while its transform stays at y = 0. A ray at y = 2
    // meets it at z = -10 - 1 = -11.
    raised->SetCenter({0, 2, 0});
    auto* capsule = MakeObject("Capsule", {5, 2, -10})->AddComponent<CapsuleCollider>();
    capsule->SetHeight(4.0f);
    auto* ramp = MakeObject("Ramp", {-5, 0, -10})->AddComponent<MeshCollider>();
    // The quad climbs from y = 0 at z = -1 to y = 2 at z = 1, a 45 degree slope made of two
    // triangles that share a diagonal. The ray comes down on its middle, at height 1 and right on
    // that shared edge, where a gap between the triangles would show.
    ramp->SetMesh({{-1, 0, -1}, {-1, 2, 1}, {1, 2, 1}, {1, 0, -1}}, {0, 1, 2, 0, 2, 3});

    struct Case {
        Vector3 origin;
        Vector3 direction;
        const char* expected;
        Vector3 point;
        Vector3 normal;
    };
    const float slope = std::sqrt(0.5f);
    // The last direction has length 2, yet the distance checked below is 5, the real way from y =
    // 5 to the floor. Distances are in world units, not in multiples of the direction.
    const std::vector<Case> cases = {
        {{-10, 0.5f, 10}, Vectors::back, "Turned", {-10, 0.5f, 2}, Vectors::forward},
        {{10, 0.5f, 10}, Vectors::back, "Stretched", {10, 0.5f, 3}, Vectors::forward},
        {{0, 2, -20}, Vectors::forward, "Raised", {0, 2, -11}, Vectors::back},
        {{5, 10, -10}, Vectors::down, "Capsule", {5, 4, -10}, Vectors::up},
        {{-5, 10, -10}, Vectors::down, "Ramp", {-5, 1, -10}, {0, slope, -slope}},
        {{2, 5, -3}, {0, -2, 0}, "Floor", {2, 0, -3}, Vectors::up},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(c.origin, c.direction, hit, 50.0f));
        EXPECT_EQ(hit.gameObject()->name(), c.expected);
        ExpectNear(hit.point, c.point);
        // Taking the absolute value accepts a normal from either side of the surface.
        EXPECT_NEAR(std::abs(glm::dot(hit.normal, c.normal)), 1.0f, kTolerance);
        EXPECT_NEAR(hit.distance, glm::length(c.point - c.origin), kTolerance);
    }
}

TEST_F(RaycastTest, TriggersAreHitOnlyWhenTheQueryAsks) {
    // The near face is at z = 1, before Interactable at 2.5, so the trigger is the first hit
    // unless the query leaves it out.
    auto* trigger = Box("Trigger", {0, 1.5f, 1.5f}, Vectors::one);
    trigger->SetIsTrigger(true);
    const Vector3 origin(0, 1.5f, 0);
    RaycastHit hit;
    ASSERT_TRUE(
        Physics::Raycast(origin, Vectors::forward, hit, 50.0f, kAllLayers, QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.gameObject()->name(), "Trigger");
    ASSERT_TRUE(
        Physics::Raycast(origin, Vectors::forward, hit, 50.0f, kAllLayers, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.gameObject()->name(), "Interactable");
    Physics::SetQueriesHitTriggers(false);
    // This call names no trigger option, so the global switch decides.
    ASSERT_TRUE(Physics::Raycast(origin, Vectors::forward, hit, 50.0f));
    EXPECT_EQ(hit.gameObject()->name(), "Interactable");
}

TEST_F(RaycastTest, RaycastAllReportsEveryColliderNearestFirst) {
    // The joined mask is bits 3, 6, 8 and 9, which leaves out Interactable although it is the
    // nearest box.
    const std::vector<RaycastHit> hits =
        Physics::RaycastAll({0, 1.5f, 0}, Vectors::forward, 100.0f, 768 | 0x148);
    std::vector<std::string> names;
    for (const RaycastHit& hit : hits) {
        names.push_back(hit.gameObject()->name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Enemy", "Player", "Obstacle", "Wall"}));
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_NEAR(hits[2].distance, 11.5f, kTolerance);
}

TEST_F(RaycastTest, ReportsTheHitColliderOfABodyWithSeveralColliders) {
    GameObject* body = MakeObject("Body", {20, 1, 0});
    body->AddComponent<BoxCollider>();
    auto* head = body->AddComponent<SphereCollider>();
    // The box stays around y = 1 and the sphere sits at y = 1 + 2 = 3, so the height of the ray
    // picks the collider. Both belong to the one body, and the hit has to name the collider and
    // not just the object.
    head->SetCenter({0, 2, 0});
    Kinematic(*head);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({20, 3, -10}, Vectors::forward, hit, 50.0f));
    EXPECT_EQ(hit.collider, head);
    EXPECT_EQ(hit.rigidbody(), body->GetComponent<Rigidbody>());
    ASSERT_TRUE(Physics::Raycast({20, 1, -10}, Vectors::forward, hit, 50.0f));
    EXPECT_EQ(hit.collider, body->GetComponent<BoxCollider>());
}

TEST_F(RaycastTest, ColliderMovedByCodeIsFoundByTheNextQuery) {
    auto* mover = Box("Mover", {30, 1, 0}, Vectors::one);
    Kinematic(*mover);
    // No step follows, so the query itself has to pick up the new pose: 10 - 0.5 = 9.5. The second
    // move goes through a step and has to end up just as exact.
    mover->transform()->SetPosition({30, 1, 10});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({30, 1, 0}, Vectors::forward, hit, 50.0f));
    EXPECT_NEAR(hit.distance, 9.5f, kTolerance);

    mover->transform()->SetPosition({30, 1, 20});
    world.Step();
    ASSERT_TRUE(Physics::Raycast({30, 1, 0}, Vectors::forward, hit, 50.0f));
    EXPECT_NEAR(hit.distance, 19.5f, kTolerance);
}

TEST_F(RaycastTest, DisabledOrInactiveCollidersAreNotHit) {
    // First the whole object is switched off, then only a collider. Either way the next box in the
    // row takes its place at once, without a step.
    interactable_->gameObject()->SetActive(false);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 1.5f, 0}, Vectors::forward, hit, 50.0f));
    EXPECT_EQ(hit.gameObject()->name(), "Enemy");
    enemy_->SetEnabled(false);
    ASSERT_TRUE(Physics::Raycast({0, 1.5f, 0}, Vectors::forward, hit, 50.0f));
    EXPECT_EQ(hit.gameObject()->name(), "Player");
}

TEST_F(RaycastTest, DegenerateRaysHitNothing) {
    // A zero direction cannot be normalised, and a zero length does not reach the first box at
    // 2.5. Both are answered with no hit.
    EXPECT_FALSE(Physics::Raycast({0, 1.5f, 0}, Vectors::zero, 50.0f));
    EXPECT_FALSE(Physics::Raycast({0, 1.5f, 0}, Vectors::forward, 0.0f));
}

TEST_F(RaycastTest, SphereCastStopsAtFirstContact) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({0, 1.5f, 0}, 0.25f, Vectors::forward, hit, 50.0f, 768));
    EXPECT_EQ(hit.gameObject()->name(), "Enemy");
    // The distance is how far the centre travels, 5.5 - 0.25 = 5.25, while the hit point lies on
    // the box face at 5.5.
    EXPECT_NEAR(hit.distance, 5.25f, 1e-3f);
    ExpectNear(hit.normal, Vectors::back);
    EXPECT_NEAR(hit.point.z, 5.5f, 1e-3f);
    // Passing beside the box: a ray would miss, the sphere grazes it.
    EXPECT_FALSE(Physics::Raycast({0.7f, 1.5f, 0}, Vectors::forward, 50.0f, 768));
    // The side of the box is at x = 0.5, which is 0.2 from the path and so within the radius of
    // 0.25.
    ASSERT_TRUE(Physics::SphereCast({0.7f, 1.5f, 0}, 0.25f, Vectors::forward, hit, 50.0f, 768));
    EXPECT_EQ(hit.gameObject()->name(), "Enemy");
}

TEST_F(RaycastTest, OverlapSphereFindsTouchingCollidersOnTheMask) {
    auto* item = Sphere("Item", {0, 1.5f, 4.5f}, 0.3f, LayerMask::NameToLayer("Interactable"));
    item->SetIsTrigger(true);
    struct Case {
        Vector3 position;
        float radius;
        int mask;
        QueryTriggerInteraction triggers;
        std::vector<std::string> expected;
    };
    // The sphere sits midway between the Interactable face at z = 3.5 and the Enemy face at 5.5,
    // 1.0 from each. A radius of 1.1 therefore touches both and 0.9 neither. The floor is 1.5
    // below and out of reach. The last case lies wholly inside a box, touching none of its faces,
    // and still has to find it.
    const std::vector<Case> cases = {
        {{0, 1.5f, 4.5f},
         1.1f,
         kAllLayers,
         QueryTriggerInteraction::Collide,
         {"Interactable", "Enemy", "Item"}},
        {{0, 1.5f, 4.5f}, 1.1f, kAllLayers, QueryTriggerInteraction::Ignore, {"Interactable", "Enemy"}},
        {{0, 1.5f, 4.5f}, 1.1f, 768, QueryTriggerInteraction::Collide, {"Enemy"}},
        {{0, 1.5f, 4.5f}, 0.9f, 768, QueryTriggerInteraction::Collide, {}},
        {{0, 1.5f, 6}, 0.1f, 768, QueryTriggerInteraction::Collide, {"Enemy"}},  // inside
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radius);
        std::vector<std::string> names;
        for (Collider* collider : Physics::OverlapSphere(c.position, c.radius, c.mask, c.triggers)) {
            names.push_back(collider->name());
        }
        // Both lists are sorted because the order of overlap results is not part of the check. A
        // collider reported twice would still fail.
        std::sort(names.begin(), names.end());
        std::vector<std::string> expected = c.expected;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(names, expected);
    }
}

TEST(PhysicsSelfTestTest, PassesWithTheInstalledLibrary) {
    EXPECT_TRUE(Physics::selfTestPassed());
}

}  // namespace
}  // namespace Engine

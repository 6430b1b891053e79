/*
 * Checks how transforms combine position, rotation and scale through a parent, and how parenting,
 * path lookup and pose versions behave. Each test starts with two unparented objects, sets poses
 * on one or both, and compares the resulting world values within a small tolerance.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/GameObject.h"
#include "engine/testing/TestWorld.h"

namespace Engine {
namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TransformTest : public ::testing::Test {
protected:
    TestWorld world;
    // These initialisers create objects, so world has to be declared above them in order to exist
    // first.
    Transform* parent = GameObject::Create("Parent")->transform();
    Transform* child = GameObject::Create("Child")->transform();
};

TEST_F(TransformTest, ChildWorldPoseComposesParentTranslationRotationScale) {
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalEulerAngles({0, 90, 0});
    parent->SetLocalScale({2, 2, 2});
    // Passing false skips preserving the world pose; the child's local values are taken relative
    // to the parent.
    child->SetParent(parent, false);
    child->SetLocalPosition({0, 0, 1});
    // The local (0, 0, 1) is scaled to (0, 0, 2), turned by the 90 degree yaw to (2, 0, 0), and
    // moved by 10 to x = 12.
    ExpectNear(child->position(), {12, 0, 0});
    ExpectNear(child->forward(), {1, 0, 0});
    ExpectNear(child->lossyScale(), {2, 2, 2});
    ExpectNear(child->InverseTransformPoint(child->position()), {0, 0, 0});
}

TEST_F(TransformTest, SetParentKeepsWorldPoseByDefault) {
    parent->SetPosition({1, 2, 3});
    parent->SetEulerAngles({0, 45, 0});
    child->SetPosition({5, 0, 5});
    child->SetParent(parent);
    ExpectNear(child->position(), {5, 0, 5});
    child->SetParent(nullptr, true);
    ExpectNear(child->position(), {5, 0, 5});
}

TEST_F(TransformTest, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        Vector3 set;
        Vector3 read;
    };
    const Case cases[] = {
        {{0, -90, 0}, {0, 270, 0}},   {{30, 0, 0}, {30, 0, 0}}, {{-30, 0, 0}, {330, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}}, {{0, 720, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        child->SetEulerAngles(c.set);
        ExpectNear(child->eulerAngles(), c.read, 1e-3f);
    }
}

TEST_F(TransformTest, EulerOrderAppliesZThenXThenY) {
    child->SetEulerAngles({90, 90, 0});
    // Pitch down first (forward -> down), then yaw leaves it pointing down.
    ExpectNear(child->forward(), {0, -1, 0});
    // Pitch takes up from +y to +z, then yaw takes it to +x. In the reverse order up would end at
    // +z and forward at +x.
    ExpectNear(child->up(), {1, 0, 0});
}

TEST_F(TransformTest, LookAtFacesTargetAndIgnoresZeroDirection) {
    child->SetPosition({0, 0, 0});
    child->LookAt(Vector3{0, 0, -5});
    ExpectNear(child->forward(), {0, 0, -1});
    // The object's own position gives no direction to face; the expected forward is then +z, not
    // the -z left by the previous call.
    child->LookAt(child->position());
    ExpectNear(child->forward(), {0, 0, 1});
}

TEST_F(TransformTest, ReparentingUnderOwnDescendantIsRefused) {
    child->SetParent(parent);
    parent->SetParent(child);
    // The refused call leaves parent at the root and logs a single error.
    EXPECT_EQ(parent->parent(), nullptr);
    EXPECT_EQ(world.Log().Count(LogType::Error), 1);
}

TEST_F(TransformTest, FindWalksNamedPaths) {
    Transform* gun = GameObject::Create("Gun")->transform();
    child->gameObject()->SetName("Graphics");
    child->SetParent(parent);
    gun->SetParent(child);
    // The path starts below parent, so parent's own name is not part of it.
    EXPECT_EQ(parent->Find("Graphics/Gun"), gun);
    EXPECT_EQ(parent->Find("Graphics/Missing"), nullptr);
}

TEST_F(TransformTest, MovingAParentChangesChildPoseVersion) {
    child->SetParent(parent);
    const auto before = child->poseVersion();
    parent->SetPosition({1, 0, 0});
    EXPECT_NE(child->poseVersion(), before);
}

}  // namespace
}  // namespace Engine

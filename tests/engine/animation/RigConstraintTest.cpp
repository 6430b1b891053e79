/*
 * Poses small transform hierarchies, runs a constraint on them and measures where the joints end
 * up. The arm tests share a fixture whose constructor builds the joints, a target and an IK
 * constraint parented under a rig. They set a pose and a target and then call Apply() themselves,
 * except the frame-pass test, which steps the world so that the engine's own ordering is tested.
 * The aim test builds its own world and objects.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/AimConstraint.h"
#include "engine/animation/Rig.h"
#include "engine/animation/TwoBoneIKConstraint.h"
#include "tests/engine/animation/AnimatorFixture.h"

namespace Engine {
namespace {

bool IsFinite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Shoulder at the origin, elbow one unit below, hand one unit below that: an arm hanging straight.
class RigConstraintTest : public ::testing::Test {
protected:
    RigConstraintTest() {
        rig = GameObject::Create("Rig")->AddComponent<Rig>();
        shoulder = GameObject::Create("Shoulder")->transform();
        elbow = GameObject::Create("Elbow")->transform();
        elbow->SetParent(shoulder, false);
        elbow->SetLocalPosition({0, -1, 0});
        hand = GameObject::Create("Hand")->transform();
        hand->SetParent(elbow, false);
        hand->SetLocalPosition({0, -1, 0});
        target = GameObject::Create("Target")->transform();
        ik = GameObject::Create("HandIK")->AddComponent<TwoBoneIKConstraint>();
        // The rig's weight reaches the constraint through this parent link, which the weight test
        // relies on.
        ik->transform()->SetParent(rig->transform(), false);
        ik->root = shoulder;
        ik->mid = elbow;
        ik->tip = hand;
        ik->target = target;
    }

    // Members are constructed before the constructor body runs, so the world already exists when
    // the first GameObject is created.
    TestWorld world;
    Rig* rig;
    Transform* shoulder;
    Transform* elbow;
    Transform* hand;
    Transform* target;
    TwoBoneIKConstraint* ik;
};

TEST_F(RigConstraintTest, ReachesAReachableTargetKeepingBoneLengths) {
    struct Case {
        Vector3 goal;
    };
    // The bones add up to 2 units and these goals lie between 0.5 and about 1.90 from the
    // shoulder, so an exact solution exists.
    for (const Vector3 goal :
         {Vector3(1, -1, 0), Vector3(0.5f, 0.2f, 0.8f), Vector3(0, -1.9f, 0.1f), Vector3(-0.3f, -0.4f, 0)}) {
        // Apply() leaves its result in the joints, so the pose is reset to keep one goal from
        // affecting the next.
        shoulder->SetLocalRotation(kIdentityRotation);
        elbow->SetLocalRotation(glm::angleAxis(0.3f, Vector3(1, 0, 0)));  // a slight bend to start from
        target->SetPosition(goal);
        target->SetRotation(glm::angleAxis(1.0f, Vector3(0, 1, 0)));
        ik->Apply();
        EXPECT_NEAR(glm::distance(hand->position(), goal), 0.0f, 1e-3f)
            << goal.x << "," << goal.y << "," << goal.z;
        EXPECT_NEAR(glm::distance(shoulder->position(), elbow->position()), 1.0f, 1e-4f);
        EXPECT_NEAR(glm::distance(elbow->position(), hand->position()), 1.0f, 1e-4f);
        // A quaternion and its negation are the same rotation, so the dot product may be 1 or -1.
        EXPECT_NEAR(std::abs(glm::dot(hand->rotation(), target->rotation())), 1.0f, 1e-4f);
    }
}

TEST_F(RigConstraintTest, ElbowBendsTowardTheHint) {
    Transform* hint = GameObject::Create("Hint")->transform();
    hint->SetPosition({0, -1, 2});
    ik->hint = hint;
    target->SetPosition({0, -1.2f, 0.3f});
    ik->Apply();
    EXPECT_NEAR(glm::distance(hand->position(), target->position()), 0.0f, 1e-3f);
    // The target is about 1.24 away, which allows two mirrored bends in the plane x = 0: elbow z
    // near 0.91 on the hint's side, or near -0.61 on the other.
    EXPECT_GT(elbow->position().z, 0.5f);
}

TEST_F(RigConstraintTest, StretchesTowardAnUnreachableTargetWithoutNaN) {
    for (const Vector3 goal : {Vector3(0, -5, 0), Vector3(3, 3, 3), Vector3(0, 4, 0), Vector3(0, 0, 0)}) {
        shoulder->SetLocalRotation(kIdentityRotation);
        elbow->SetLocalRotation(kIdentityRotation);  // straight: no bend plane of its own
        target->SetPosition(goal);
        ik->Apply();
        ASSERT_TRUE(IsFinite(hand->position())) << goal.y;
        ASSERT_TRUE(IsFinite(elbow->position()));
        // A goal on the shoulder itself has no direction to normalize, so for (0, 0, 0) only
        // finiteness is checked.
        if (glm::length(goal) > 2.0f) {
            EXPECT_NEAR(glm::distance(hand->position(), glm::normalize(goal) * 2.0f), 0.0f, 1e-2f) << goal.y;
        }
    }
}

TEST_F(RigConstraintTest, WeightsOfTheConstraintAndItsRigScaleTheSolve) {
    target->SetPosition({2, 0, 0});
    rig->weight = 0.0f;
    ik->Apply();
    EXPECT_NEAR(glm::distance(hand->position(), Vector3(0, -2, 0)), 0.0f, 1e-5f);
    rig->weight = 1.0f;
    ik->weight = 0.5f;
    EXPECT_FLOAT_EQ(ik->EffectiveWeight(), 0.5f);
    ik->Apply();
    const Vector3 halfway = hand->position();
    EXPECT_TRUE(IsFinite(halfway));
    // At rest the hand is at x = 0 and a full solve would bring it to x = 2, so a half solve must
    // land strictly between.
    EXPECT_GT(halfway.x, 0.1f);
    EXPECT_LT(halfway.x, 1.9f);
}

TEST_F(RigConstraintTest, RunsAfterTheAnimatorInTheFramePass) {
    // The animator swings the elbow every frame; the constraint still puts the hand on the target.
    Animator* animator = shoulder->gameObject()->AddComponent<Animator>();
    animator->SetController(AnimatorFixture::Controller(
        R"({"layers": [{"name": "Base", "states": [{"name": "Swing", "clip": "Swing"}]}]})"));
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Swing";
    clip->loop = true;
    ClipChannel channel;
    channel.path = "Elbow";
    channel.property = ClipProperty::Rotation;
    channel.times = {0.0f, 1.0f};
    const Quaternion bent = glm::angleAxis(1.2f, Vector3(1, 0, 0));
    channel.values = {Vector4(0, 0, 0, 1), Vector4(bent.x, bent.y, bent.z, bent.w)};
    clip->channels.push_back(channel);
    clip->RecalculateLength();
    animator->SetClips({clip});
    target->SetPosition({0.8f, -1.0f, 0.4f});
    // Apply() is not called here: were the constraint to run before the animator, the clip's elbow
    // rotation would move the hand off the target again.
    world.Step(10);
    EXPECT_NEAR(glm::distance(hand->position(), target->position()), 0.0f, 1e-3f);
}

TEST(AimConstraintTest, TurnsTheBoneTowardTheTargetWithinItsLimit) {
    TestWorld world;
    Transform* chest = GameObject::Create("Chest")->transform();
    Transform* enemy = GameObject::Create("Enemy")->transform();
    enemy->SetPosition({5, 0, 0});
    auto* aim = GameObject::Create("Aim")->AddComponent<AimConstraint>();
    aim->constrained = chest;
    aim->target = enemy;
    aim->Apply();
    EXPECT_NEAR(glm::distance(chest->forward(), Vector3(1, 0, 0)), 0.0f, 1e-4f);
    // The target lies 90 degrees from the identity forward, +Z. The limit cuts that turn to 45,
    // and the half weight further down halves it to the same 45.
    chest->SetRotation(kIdentityRotation);
    aim->maxAngle = 45.0f;
    aim->Apply();
    EXPECT_NEAR(glm::degrees(std::acos(glm::dot(chest->forward(), Vector3(0, 0, 1)))), 45.0f, 1e-2f);
    chest->SetRotation(kIdentityRotation);
    aim->maxAngle = 180.0f;
    aim->weight = 0.5f;
    aim->Apply();
    EXPECT_NEAR(glm::degrees(std::acos(glm::dot(chest->forward(), Vector3(0, 0, 1)))), 45.0f, 1e-2f);
}

}  // namespace
}  // namespace Engine

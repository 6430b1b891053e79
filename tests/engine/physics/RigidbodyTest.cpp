/*
 * Steps a small world and checks how bodies move under gravity, forces, explosions, kinematic
 * pushes, sleep and joints. Each test drops or places crates over a fixed floor whose top is at y
 * = 0, advances time in steps of 0.02 s, and compares positions or velocities with values from
 * simple mechanics. Settings and forces are applied before the step that is meant to show them.
 * The ragdoll test builds a tree of jointed capsules and checks that it lands without coming
 * apart.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PhysicsScene.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConeTwistJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/ProjectLayers.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestWorld.h"

namespace Engine {
namespace {

using namespace PhysicsScene;

class RigidbodyTest : public ::testing::Test {
protected:
    void SetUp() override { Box("Floor", {0, -0.5f, 0}, {40, 1, 40}, LayerMask::NameToLayer("Ground")); }

    // The crate is a unit box, so at rest on the floor its centre is at y = 0.5. The Rigidbody is
    // what makes it move; a box without one stays put like the floor.
    Rigidbody* Crate(const Vector3& position) {
        auto* box = Box("Crate", position, Vectors::one);
        return box->gameObject()->AddComponent<Rigidbody>();
    }

    TestWorld world{0.02f};
};

TEST_F(RigidbodyTest, DynamicBodyFallsAndRestsOnTheFloor) {
    Rigidbody* crate = Crate({0, 3, 0});
    world.StepSeconds(0.5);
    const float fallen = crate->transform()->position().y;
    // Free fall covers 0.5 * 9.81 * 0.25 = 1.23 in half a second, so the crate has to be below
    // about 1.97, with 0.2 allowed for the stepping. It needs about 0.7 s to reach the floor, so
    // it is still in the air here.
    EXPECT_LT(fallen, 3.0f - 0.5f * 9.81f * 0.25f + 0.2f);
    world.StepSeconds(3.0);
    EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.02f);
    EXPECT_NEAR(glm::length(crate->velocity()), 0.0f, 0.05f);
}

TEST_F(RigidbodyTest, GravityCanBeSwitchedOffAndVelocityCarriesOn) {
    Rigidbody* crate = Crate({0, 3, 0});
    crate->SetUseGravity(false);
    crate->SetVelocity({2, 0, 0});
    world.StepSeconds(1.0);
    EXPECT_NEAR(crate->transform()->position().y, 3.0f, 1e-3f);
    EXPECT_NEAR(crate->transform()->position().x, 2.0f, 0.05f);
}

TEST_F(RigidbodyTest, ForceModesChangeVelocityByTheirRules) {
    struct Case {
        ForceMode mode;
        float expectedSpeed;  // mass 2, push of 4 along X, one step of 0.02 s
    };
    // Force is divided by mass and multiplied by the step: 4 / 2 * 0.02 = 0.04. Acceleration
    // leaves out the mass and gives 0.08. Impulse leaves out the time and gives 2, and
    // VelocityChange leaves out both and gives 4.
    const std::vector<Case> cases = {
        {ForceMode::Force, 4.0f / 2.0f * 0.02f},
        {ForceMode::Acceleration, 4.0f * 0.02f},
        {ForceMode::Impulse, 4.0f / 2.0f},
        {ForceMode::VelocityChange, 4.0f},
    };
    float x = 0.0f;
    for (const Case& c : cases) {
        // The crates share one world and earlier ones keep drifting, so each starts 5 farther
        // along to stay clear of the others.
        Rigidbody* crate = Crate({x += 5.0f, 10, 0});
        crate->SetUseGravity(false);
        crate->SetMass(2.0f);
        crate->AddForce({4, 0, 0}, c.mode);
        world.Step();
        EXPECT_NEAR(crate->velocity().x, c.expectedSpeed, 1e-4f) << static_cast<int>(c.mode);
    }
}

TEST_F(RigidbodyTest, ExplosionPushesAwayAndFadesWithDistance) {
    Rigidbody* near = Crate({2, 10, 0});
    Rigidbody* far = Crate({-6, 10, 0});
    Rigidbody* outside = Crate({0, 10, 12});
    for (Rigidbody* body : {near, far, outside}) {
        body->SetUseGravity(false);
        body->AddExplosionForce(100.0f, {0, 10, 0}, 10.0f, 0.0f, ForceMode::Impulse);
    }
    world.Step();
    // The push fades linearly with the distance to the centre of the body: at 2 of 10 it is 1 -
    // 0.2 = 0.8, at 6 it is 0.4. Measured to the near face at 1.5 it would be 0.85. The third
    // crate, 12 away, is beyond the radius and has to stay at exactly zero.
    EXPECT_NEAR(near->velocity().x, 100.0f * 0.8f, 0.01f);
    EXPECT_NEAR(far->velocity().x, -100.0f * 0.4f, 0.01f);
    EXPECT_EQ(outside->velocity(), Vectors::zero);
}

TEST_F(RigidbodyTest, ExplosionUpwardsModifierLifts) {
    Rigidbody* crate = Crate({2, 10, 0});
    crate->SetUseGravity(false);
    // A radius of 0 means no fading, so the full 10 applies. The modifier of 2 moves the blast
    // centre down to y = 8, and the push runs from there along (2, 2, 0), which splits it evenly:
    // about 7.07 on each axis.
    crate->AddExplosionForce(10.0f, {0, 10, 0}, 0.0f, 2.0f, ForceMode::VelocityChange);
    world.Step();
    EXPECT_NEAR(crate->velocity().x, 10.0f * std::sqrt(0.5f), 1e-3f);
    EXPECT_NEAR(crate->velocity().y, 10.0f * std::sqrt(0.5f), 1e-3f);
}

TEST_F(RigidbodyTest, KinematicBodyFollowsItsTransformAndPushesDynamicOnes) {
    Rigidbody* crate = Crate({0, 0.5f, 0});
    world.StepSeconds(0.5);
    auto* pusher = Box("Pusher", {-3, 0.5f, 0}, {1, 1, 1});
    Rigidbody* kinematic = Kinematic(*pusher);
    for (int i = 0; i < 100; ++i) {
        // 0.04 per step of 0.02 s is 2 units per second. The last position is -3 + 0.04 * 99 =
        // 0.96, which puts the front face at 1.46. A crate that was pushed along has its centre
        // well past 1.3.
        pusher->transform()->SetPosition({-3.0f + 0.04f * static_cast<float>(i), 0.5f, 0});
        world.Step();
    }
    EXPECT_NEAR(pusher->transform()->position().x, 0.96f, 1e-5f);  // never moved by physics
    EXPECT_GT(crate->transform()->position().x, 1.3f);
    EXPECT_FALSE(kinematic->IsSleeping());
}

TEST_F(RigidbodyTest, SleepStopsAndWakeUpResumes) {
    Rigidbody* crate = Crate({0, 5, 0});
    crate->SetVelocity({0, 3, 0});
    // Sleep also drops the velocity set just before. With 3 upwards still in place, the crate
    // would be near 5.4 after 0.2 s awake, and the last check, below 5, would fail.
    crate->Sleep();
    EXPECT_TRUE(crate->IsSleeping());
    world.StepSeconds(0.2);
    EXPECT_NEAR(crate->transform()->position().y, 5.0f, 1e-5f);
    crate->WakeUp();
    world.StepSeconds(0.2);
    EXPECT_FALSE(crate->IsSleeping());
    EXPECT_LT(crate->transform()->position().y, 5.0f);
}

TEST_F(RigidbodyTest, BecomingKinematicStopsTheSimulationOfTheBody) {
    Rigidbody* crate = Crate({0, 5, 0});
    world.StepSeconds(0.2);
    crate->SetIsKinematic(true);
    const float held = crate->transform()->position().y;
    world.StepSeconds(0.5);
    // Compared almost exactly, since a kinematic body has to ignore both gravity and the speed it
    // had while falling.
    EXPECT_FLOAT_EQ(crate->transform()->position().y, held);
    crate->SetIsKinematic(false);
    world.StepSeconds(3.0);
    EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.02f);
}

// Pelvis with a spine and head above and two legs below, all on the ragdoll layer.
struct Ragdoll {
    // Filled in creation order, which links depends on: 0 pelvis, 1 spine, 2 head, 3 left leg, 4
    // right leg. The pointers do not own the bodies.
    std::vector<Rigidbody*> bones;
    std::vector<std::pair<int, int>> links;  // bone index, parent bone index
};

Ragdoll BuildRagdoll(const Vector3& at) {
    Ragdoll ragdoll;
    GameObject* root = MakeObject("Ragdoll", at, LayerMask::NameToLayer("Ragdoll"));
    // Parents and places the object before adding its collider and body, so these start out at the
    // final pose. The offset is relative to the parent bone, not to the world.
    const auto bone = [&](const std::string& name, Transform* parent, const Vector3& offset, float radius,
                          float height) {
        GameObject* object = MakeObject(name, Vectors::zero, LayerMask::NameToLayer("Ragdoll"));
        object->transform()->SetParent(parent, false);
        object->transform()->SetLocalPosition(offset);
        auto* capsule = object->AddComponent<CapsuleCollider>();
        capsule->SetRadius(radius);
        capsule->SetHeight(height);
        auto* body = object->AddComponent<Rigidbody>();
        body->SetMass(5.0f);
        ragdoll.bones.push_back(body);
        return object;
    };
    // The sizes make neighbours meet end to end: the pelvis reaches 0.25 up and the spine 0.3
    // down, which together is the offset of 0.55. The head has a height of twice its radius and so
    // is a plain sphere.
    GameObject* pelvis = bone("Pelvis", root->transform(), Vectors::zero, 0.2f, 0.5f);
    GameObject* spine = bone("Spine", pelvis->transform(), {0, 0.55f, 0}, 0.2f, 0.6f);
    GameObject* head = bone("Head", spine->transform(), {0, 0.55f, 0}, 0.15f, 0.3f);
    GameObject* leftLeg = bone("LeftLeg", pelvis->transform(), {-0.2f, -0.65f, 0}, 0.12f, 0.8f);
    GameObject* rightLeg = bone("RightLeg", pelvis->transform(), {0.2f, -0.65f, 0}, 0.12f, 0.8f);
    // The anchor is in the space of the child bone. The two indices are passed by hand and have to
    // match the order in which the bones were created.
    const auto cone = [&](GameObject* child, GameObject* parent, const Vector3& anchor, int index,
                          int parentIndex) {
        auto* joint = child->AddComponent<ConeTwistJoint>();
        joint->SetAxis(Vectors::up);
        joint->SetAnchor(anchor);
        joint->SetLimits(30.0f, 30.0f, 10.0f);
        joint->SetConnectedBody(parent->GetComponent<Rigidbody>());
        ragdoll.links.emplace_back(index, parentIndex);
    };
    cone(spine, pelvis, {0, -0.275f, 0}, 1, 0);
    cone(leftLeg, pelvis, {0, 0.35f, 0}, 3, 0);
    cone(rightLeg, pelvis, {0, 0.35f, 0}, 4, 0);
    auto* neck = head->AddComponent<HingeJoint>();
    neck->SetAxis(Vectors::right);
    // The neck anchor is 0.2 below the centre of the head, in the middle of the 0.1 gap between
    // head and spine.
    neck->SetAnchor({0, -0.2f, 0});
    neck->SetLimits(-30.0f, 30.0f);
    neck->SetConnectedBody(spine->GetComponent<Rigidbody>());
    ragdoll.links.emplace_back(2, 1);
    return ragdoll;
}

TEST_F(RigidbodyTest, RagdollOfFiveBodiesFallsAndHoldsTogether) {
    Ragdoll ragdoll = BuildRagdoll({0, 3, 0});
    std::vector<float> restLengths;
    // Measured before the first step, while the bones are still exactly where they were built.
    for (const auto& [bone, parent] : ragdoll.links) {
        restLengths.push_back(glm::distance(ragdoll.bones[bone]->transform()->position(),
                                            ragdoll.bones[parent]->transform()->position()));
    }
    ragdoll.bones[1]->AddForce({0, 0, 20}, ForceMode::Impulse);  // topple it
    world.StepSeconds(4.0);
    for (std::size_t i = 0; i < ragdoll.links.size(); ++i) {
        const auto& [bone, parent] = ragdoll.links[i];
        const float length = glm::distance(ragdoll.bones[bone]->transform()->position(),
                                           ragdoll.bones[parent]->transform()->position());
        EXPECT_NEAR(length, restLengths[i], 0.05f) << "link " << i;
    }
    // Standing on its legs the pelvis would be near 0.25 + 0.8 = 1.05, above the upper bound. The
    // thinnest bone lies with its centre about 0.12 up, above the lower one.
    for (Rigidbody* bone : ragdoll.bones) {
        const float y = bone->transform()->position().y;
        EXPECT_GT(y, 0.05f) << bone->name();  // on the floor, not through it
        EXPECT_LT(y, 0.8f) << bone->name();   // fallen, not standing
    }
}

}  // namespace
}  // namespace Engine

/*
 * Builds a small unit by hand and drives RagdollBehavior through its life: Initialise collects the
 * limbs and switches them off, ActivateWithForce hands them to physics, Disable and Reset bring
 * them back to the stored pose. Each test calls Initialise first, since the cases are collected
 * there. They keep the order hips, spine, arm, and some tests index into them by it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/units/RagdollBehavior.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestWorld.h"

namespace Lumaris::Ironpact {
namespace {

// A unit whose root body is on its own layer, with three limbs on the ragdoll layer below a graphics
// child (one of them hidden), a gun body on another layer, and a ragdoll-layer crate outside the unit.
class RagdollBehaviorTest : public ::testing::Test {
protected:
    RagdollBehaviorTest() {
        Engine::GameObject* floor = Engine::GameObject::Create("Floor");
        floor->SetLayer(Engine::LayerMask::NameToLayer("Ground"));
        floor->transform()->SetPosition({0.0f, -0.5f, 0.0f});
        floor->AddComponent<Engine::BoxCollider>()->SetSize({40.0f, 1.0f, 40.0f});

        unit = Engine::GameObject::Create("Unit");
        unit->transform()->SetPosition({0.0f, 0.0f, 0.0f});
        // Kinematic, so the root stays put while the limbs are thrown; its layer 0 keeps it out of
        // the ragdoll.
        Body(unit, 0)->SetIsKinematic(true);
        Engine::GameObject* graphics = Engine::GameObject::Create("Graphics");
        graphics->transform()->SetParent(unit->transform(), false);
        hips = Limb("Hips", graphics, {0.0f, 1.0f, 0.0f});
        spine = Limb("Spine", hips->gameObject(), {0.0f, 0.6f, 0.0f});
        hiddenArm = Limb("Arm", spine->gameObject(), {0.4f, 0.2f, 0.0f});
        // Hidden before Initialise runs, so the limb search has to look at inactive objects too.
        hiddenArm->gameObject()->SetActive(false);
        Engine::GameObject* gun = Engine::GameObject::Create("Gun");
        gun->transform()->SetParent(spine->transform(), false);
        // Below the spine but on layer 0: being under the unit must not be enough to be taken.
        gunBody = Body(gun, 0);
        Engine::GameObject* crate = Engine::GameObject::Create("Crate");
        crate->transform()->SetPosition({5.0f, 1.0f, 0.0f});
        crateBody = Body(crate, RagdollBehavior::RAGDOLL_LAYER);
    }

    static Engine::Rigidbody* Body(Engine::GameObject* object, int layer) {
        object->SetLayer(layer);
        auto* capsule = object->AddComponent<Engine::CapsuleCollider>();
        capsule->SetRadius(0.15f);
        capsule->SetHeight(0.5f);
        return object->AddComponent<Engine::Rigidbody>();
    }
    static Engine::Rigidbody* Limb(const std::string& name, Engine::GameObject* parent,
                                   const Engine::Vector3& at) {
        Engine::GameObject* bone = Engine::GameObject::Create(name);
        bone->transform()->SetParent(parent->transform(), false);
        bone->transform()->SetLocalPosition(at);
        // The tilt gives Reset a rotation to restore. A limb left at identity instead would score
        // a dot product of cos 5 = 0.996 and miss the 1e-5 tolerance.
        bone->transform()->SetLocalEulerAngles({0.0f, 0.0f, 10.0f});
        return Body(bone, RagdollBehavior::RAGDOLL_LAYER);
    }
    // Off means three things at once: kinematic, no gravity and no collider, so the limb neither
    // falls nor touches anything.
    static bool IsOff(const RigidbodyCase& rbCase) {
        return rbCase.Rigidbody()->isKinematic() && !rbCase.Rigidbody()->useGravity() &&
               !rbCase.Collider()->enabled();
    }

    // Declared first, so the world exists before the constructor creates objects in it and
    // outlives ragdoll.
    Engine::TestWorld world{0.02f};
    Engine::GameObject* unit = nullptr;
    Engine::Rigidbody* hips = nullptr;
    Engine::Rigidbody* spine = nullptr;
    Engine::Rigidbody* hiddenArm = nullptr;
    Engine::Rigidbody* gunBody = nullptr;
    Engine::Rigidbody* crateBody = nullptr;
    RagdollBehavior ragdoll;
};

TEST_F(RagdollBehaviorTest, OnlyTheRagdollLayerBodiesBelowTheParentAreTakenAndSwitchedOff) {
    EXPECT_EQ(Engine::LayerMask::NameToLayer("Ragdoll"), RagdollBehavior::RAGDOLL_LAYER);
    ragdoll.Initialise(unit->transform());
    std::vector<Engine::Rigidbody*> taken;
    for (const RigidbodyCase& rbCase : ragdoll.RbCases()) {
        taken.push_back(rbCase.Rigidbody());
        EXPECT_TRUE(IsOff(rbCase)) << rbCase.Rigidbody()->name();
    }
    // The vector comparison fixes the order too, parents before children; the last test relies on
    // the arm being case 2.
    EXPECT_EQ(taken, (std::vector<Engine::Rigidbody*>{hips, spine, hiddenArm}));
    EXPECT_FALSE(crateBody->isKinematic());
    EXPECT_FALSE(gunBody->isKinematic());

    const Engine::Vector3 spineAt = spine->transform()->position();
    world.StepSeconds(0.5);
    EXPECT_NEAR(glm::distance(spine->transform()->position(), spineAt), 0.0f, 1e-4f)
        << "switched off, the limbs hang still";
}

TEST_F(RagdollBehaviorTest, ActivatingWithForcePushesEveryLimbAwayFromThePoint) {
    ragdoll.Initialise(unit->transform());
    // Shown after Initialise but before the push, so that the arm is simulated and can gain the
    // speed checked below.
    hiddenArm->gameObject()->SetActive(true);
    // The point lies 1 m from the hips towards -z and the limbs are at z = 0, so the push is
    // towards +z.
    ragdoll.ActivateWithForce({0.0f, 1.0f, -1.0f}, 700.0f, 100.0f);
    for (const RigidbodyCase& rbCase : ragdoll.RbCases()) {
        EXPECT_FALSE(rbCase.Rigidbody()->isKinematic());
        EXPECT_TRUE(rbCase.Rigidbody()->useGravity());
        EXPECT_TRUE(rbCase.Collider()->enabled());
    }
    // A force changes the velocity in the next physics step, not at the call.
    world.Step();
    for (const RigidbodyCase& rbCase : ragdoll.RbCases()) {
        EXPECT_GT(rbCase.Rigidbody()->velocity().z, 1.0f) << rbCase.Rigidbody()->name();
    }
    world.StepSeconds(0.5);
    EXPECT_GT(hips->transform()->position().z, 0.5f) << "thrown back";
}

TEST_F(RagdollBehaviorTest, DisableAndResetPutTheLimbsBackStillInTheirFirstPose) {
    ragdoll.Initialise(unit->transform());
    std::vector<Engine::Vector3> firstPositions;
    for (const RigidbodyCase& rbCase : ragdoll.RbCases()) {
        firstPositions.push_back(rbCase.Rigidbody()->transform()->localPosition());
    }
    ragdoll.ActivateWithForce({0.0f, 1.0f, -1.0f}, 700.0f, 100.0f);
    world.StepSeconds(1.0);
    // Had the hips barely moved, finding them in place after Reset would prove nothing, so the
    // test stops here in that case.
    ASSERT_GT(glm::distance(hips->transform()->localPosition(), firstPositions[0]), 0.3f);

    ragdoll.Disable();
    ragdoll.Reset();
    // Time runs on after the reset, so leftover speed or gravity would carry the limbs off the
    // pose.
    world.StepSeconds(0.5);
    for (std::size_t i = 0; i < ragdoll.RbCases().size(); ++i) {
        const RigidbodyCase& rbCase = ragdoll.RbCases()[i];
        const Engine::Transform* bone = rbCase.Rigidbody()->transform();
        EXPECT_TRUE(IsOff(rbCase)) << bone->name();
        EXPECT_NEAR(glm::distance(bone->localPosition(), firstPositions[i]), 0.0f, 1e-4f) << bone->name();
        EXPECT_NEAR(glm::dot(bone->localRotation(), rbCase.LocalRotation()), 1.0f, 1e-5f) << bone->name();
        EXPECT_EQ(bone->localScale(), rbCase.LocalScale()) << bone->name();
    }
}

TEST_F(RagdollBehaviorTest, ALimbDestroyedMeanwhileIsSkipped) {
    ragdoll.Initialise(unit->transform());
    Engine::Destroy(hiddenArm->gameObject());
    world.Step();
    ragdoll.ActivateWithForce({0.0f, 1.0f, -1.0f}, 700.0f, 100.0f);
    ragdoll.Disable();
    ragdoll.Reset();
    // The destroyed limb keeps its case with a null body, so the indices of the others do not
    // shift. Each of the three calls above has to skip it.
    EXPECT_EQ(ragdoll.RbCases()[2].Rigidbody(), nullptr);
    EXPECT_TRUE(IsOff(ragdoll.RbCases()[0]));
}

}  // namespace
}  // namespace Lumaris::Ironpact

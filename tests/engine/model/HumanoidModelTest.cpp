/*
 * Loads the built humanoid model from the model library and checks it twice over: as data, and as
 * a ragdoll in a stepped physics world. The fixture points the library at the build's asset
 * folder, then the tests instantiate the model, look up bones by path and advance the world by
 * hand. The ragdoll tests depend on order: bodies are initialised, stepped while animated,
 * activated, and stepped again before positions are compared.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/model/Model.h"
#include "engine/model/ModelLibrary.h"
#include "engine/model/Ragdoll.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestWorld.h"

namespace Engine {
namespace {

bool IsFinite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

class HumanoidModelTest : public ::testing::Test {
protected:
    HumanoidModelTest() {
        // The library folder is static state, so it is set in the constructor, before a test body
        // makes its first Get.
        ModelLibrary::SetFolder(std::filesystem::path(IRONPACT_BINARY_DIR) / "assets" / "models");
    }

    // One step lasts 0.02 s; the walking speed and the distance limits below are worked out from
    // it.
    TestWorld world{1.0f / 50.0f};
};

TEST_F(HumanoidModelTest, GeneratedHumanoidHasItsRigAttachmentsClipsAndOneSkinnedMesh) {
    const auto model = ModelLibrary::Get("humanoid");
    for (const char* clip : {"Idle", "Run", "Shot", "ShotLoop", "Jump", "Hit", "Death"}) {
        EXPECT_NE(model->FindClip(clip), nullptr) << clip;
    }
    EXPECT_TRUE(model->FindClip("Idle")->loop);
    EXPECT_TRUE(model->FindClip("ShotLoop")->loop);
    EXPECT_FALSE(model->FindClip("Shot")->loop);
    const auto jump = model->FindClip("Jump");
    // An ASSERT, because the next lines index events[0] and would read past the end of an empty
    // list.
    ASSERT_EQ(jump->events.size(), 1u);
    EXPECT_EQ(jump->events[0].functionName, "JumpEnding");
    EXPECT_FLOAT_EQ(jump->events[0].time, jump->length);

    GameObject* humanoid = model->Instantiate();
    for (const char* path :
         {"Hips/Spine/Chest/UpperArm.R/LowerArm.R/Hand.R/GunHand",
          "Hips/Spine/Chest/UpperArm.R/LowerArm.R/Hand.R/Muzzle", "Hips/Spine/Chest/Neck/Head/HeadTop"}) {
        EXPECT_NE(humanoid->transform()->Find(path), nullptr) << path;
    }
    const auto renderers = humanoid->GetComponentsInChildren<SkinnedMeshRenderer>();
    ASSERT_EQ(renderers.size(), 1u);
    EXPECT_EQ(renderers[0]->bones().size(), 17u);
    // Each vertex rides whole on one bone, in the rest pose where the mesh has it.
    const Mesh& mesh = *renderers[0]->sharedMesh();
    // A stride of 7 samples vertices 0, 7, 14 and so on, which keeps the skinning check cheap.
    for (int v = 0; v < mesh.vertexCount(); v += 7) {
        EXPECT_FLOAT_EQ(mesh.boneWeights()[static_cast<std::size_t>(v)].weights.x, 1.0f);
        EXPECT_NEAR(
            glm::distance(renderers[0]->SkinnedVertex(v), mesh.vertices()[static_cast<std::size_t>(v)]), 0.0f,
            1e-4f);
    }
    const Bounds bounds = renderers[0]->bounds();
    EXPECT_NEAR(bounds.min().y, 0.0f, 0.02f);
    EXPECT_NEAR(bounds.max().y, 1.95f, 0.1f);
}

TEST_F(HumanoidModelTest, RagdollStartsAtTheAnimatedPoseFallsAndHoldsTogether) {
    GameObject* floor = GameObject::Create("Floor");
    // The box is 1 high and centred at -0.5, so its top face lies at y = 0, level with the model's
    // feet.
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->SetSize({20, 1, 20});

    GameObject* humanoid = ModelLibrary::Get("humanoid")->Instantiate();
    auto* ragdoll = humanoid->AddComponent<Ragdoll>();
    ragdoll->Initialise(humanoid->transform());
    ASSERT_EQ(ragdoll->bodyCount(), 11);
    Transform* hips = humanoid->transform()->Find("Hips");
    // An "animated" pose: bent forward, walking along +X at 2 m/s.
    humanoid->transform()->Find("Hips/Spine")->SetLocalRotation(glm::angleAxis(0.5f, Vector3(1, 0, 0)));
    for (int frame = 0; frame < 5; ++frame) {
        // 0.04 m in each 0.02 s step is 2 m/s. The move comes before Step, so the bodies pass
        // through successive poses; the last one is at x = 0.16.
        humanoid->transform()->SetPosition({0.04f * static_cast<float>(frame), 0, 0});
        world.Step();
    }
    std::vector<Vector3> animated;
    for (int i = 0; i < ragdoll->bodyCount(); ++i) {
        // Recorded before Activate, as the reference for the jump check after the first simulated
        // step.
        animated.push_back(ragdoll->body(i)->transform()->position());
    }
    ragdoll->Activate();
    world.Step();
    for (int i = 0; i < ragdoll->bodyCount(); ++i) {
        // At 2 m/s a body travels about 0.04 m in that one step, so 0.08 m allows the carried
        // motion but not a snap to another pose.
        EXPECT_LT(
            glm::distance(ragdoll->body(i)->transform()->position(), animated[static_cast<std::size_t>(i)]),
            0.08f)
            << ragdoll->body(i)->gameObject()->name();
    }
    EXPECT_GT(ragdoll->body(0)->velocity().x, 1.0f);  // it keeps walking as it falls

    std::vector<std::pair<Rigidbody*, float>> links;
    for (Joint* joint : humanoid->GetComponentsInChildren<Joint>()) {
        Rigidbody* own = joint->GetComponent<Rigidbody>();
        // Ten joints tie eleven bodies together. The distance between the two linked bodies is
        // stored just after activation, and three seconds of falling may change it by 5 cm at
        // most.
        links.emplace_back(own, glm::distance(own->transform()->position(),
                                              joint->connectedBody()->transform()->position()));
    }
    ASSERT_EQ(links.size(), 10u);
    const float startHeight = hips->position().y;
    world.StepSeconds(3.0);
    EXPECT_LT(hips->position().y, startHeight - 0.4f);
    EXPECT_GT(hips->position().y, 0.0f);  // on the floor, not through it
    for (const auto& [body, restDistance] : links) {
        // A simulation that blew up would give NaN or infinity; stopping here names that cause
        // before the distance check.
        ASSERT_TRUE(IsFinite(body->transform()->position()));
        const Joint* joint = body->GetComponent<Joint>();
        const float now =
            glm::distance(body->transform()->position(), joint->connectedBody()->transform()->position());
        EXPECT_NEAR(now, restDistance, 0.05f) << body->gameObject()->name();
    }

    ragdoll->Disable();
    ragdoll->Reset();
    EXPECT_FALSE(ragdoll->isActive());
    EXPECT_TRUE(ragdoll->body(0)->isKinematic());
    // The local position is compared, so the 0.16 m the humanoid's root has walked does not
    // matter.
    EXPECT_NEAR(glm::distance(hips->localPosition(), Vector3(0, 0.95f, 0)), 0.0f, 1e-4f);
}

TEST_F(HumanoidModelTest, ExplosionThrowsTheBodiesAwayFromThePoint) {
    GameObject* humanoid = ModelLibrary::Get("humanoid")->Instantiate();
    auto* ragdoll = humanoid->AddComponent<Ragdoll>();
    ragdoll->Initialise(humanoid->transform());
    world.Step();
    // The point lies at z = 1 at about hip height (0.95), so the push on the hips runs towards -Z.
    // After 0.2 s, ten steps, they must have passed z = -0.2.
    ragdoll->ActivateWithForce({0, 1, 1}, 700.0f, 100.0f);
    world.StepSeconds(0.2);
    EXPECT_LT(humanoid->transform()->Find("Hips")->position().z, -0.2f);
}

}  // namespace
}  // namespace Engine

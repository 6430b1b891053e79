/*
 * Checks the draw list built from a scene, without a GPU. The fixture places a camera, tests add
 * cubes or lights, and Frame steps the world once and hands back the renderer's last list. A pass
 * holds commands that index batches, and each batch covers a run of entries in the shared
 * instances array. The final test covers material properties alone and needs no window.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestWorld.h"

namespace Engine {
namespace {

// Headless frames: the draw list the null renderer keeps is what the GL renderer would draw.
class FrameBuilderTest : public ::testing::Test {
protected:
    // The camera sits at z = -10 looking along +Z, so cubes near the origin are visible and a
    // larger z means farther away.
    void SetUp() override {
        Window::CreateHeadless(640, 480);
        GameObject* cameraObject = GameObject::Create("Camera");
        cameraObject->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        camera_ = cameraObject->AddComponent<Camera>();
    }
    void TearDown() override { Window::Close(); }

    // The material is handed over as a shared pointer, so cubes given the same one can share a
    // batch.
    MeshRenderer* AddCube(const Vector3& position, const std::shared_ptr<Material>& material) {
        GameObject* object = GameObject::Create("Cube");
        object->transform()->SetPosition(position);
        object->AddComponent<MeshFilter>(PrimitiveType::Cube);
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(material);
        return renderer;
    }

    // Call this after the scene is set up. The list belongs to the renderer and describes the
    // latest frame, so read it before stepping again.
    const FrameDrawList& Frame() {
        world_.Step();
        return Renderer::Get().lastFrame();
    }

    TestWorld world_;
    Camera* camera_ = nullptr;
    std::shared_ptr<Material> material_ = std::make_shared<Material>();
};

TEST_F(FrameBuilderTest, SharedMeshAndMaterialDrawAsOneInstancedBatchWithOwnBlockColours) {
    for (int i = 0; i < 3; ++i) {
        MaterialPropertyBlock block;
        block.SetColor("_BaseColor", Color(0.1f * static_cast<float>(i), 0.0f, 0.0f, 1.0f));
        AddCube({static_cast<float>(i), 0.0f, 0.0f}, material_)->SetPropertyBlock(block);
    }
    // This material has the same values as the other but is a separate object, and so gets a batch
    // of its own.
    AddCube({0.0f, 2.0f, 0.0f}, std::make_shared<Material>());

    const FrameDrawList& frame = Frame();
    ASSERT_EQ(frame.passes.size(), 1u);
    ASSERT_EQ(frame.meshBatches.size(), 2u);
    // The order of the two batches is not fixed, so the shared one is found by its count.
    const MeshBatch& shared =
        frame.meshBatches[0].instanceCount == 3 ? frame.meshBatches[0] : frame.meshBatches[1];
    ASSERT_EQ(shared.instanceCount, 3u);
    std::vector<float> reds;
    for (std::uint32_t i = 0; i < shared.instanceCount; ++i) {
        reds.push_back(frame.instances[shared.firstInstance + i].baseColor.r);
    }
    // The order of instances within the batch is left open too; sorted, the reds are 0, 0.1 and
    // 0.2.
    std::sort(reds.begin(), reds.end());
    EXPECT_FLOAT_EQ(reds[1], 0.1f);
    EXPECT_FLOAT_EQ(reds[2], 0.2f);
}

TEST_F(FrameBuilderTest, BlockAlphaMovesADrawToTheTransparentPassBackToFront) {
    MaterialPropertyBlock faded;
    faded.SetFloat("_Alpha", 0.5f);
    // The nearer cube is added first, so creation order would be wrong for blending. From the
    // camera at z = -10 the distances are 10 and 15, which puts the cube at z = 5 first.
    AddCube({0.0f, 0.0f, 0.0f}, material_)->SetPropertyBlock(faded);
    AddCube({0.0f, 0.0f, 5.0f}, material_)->SetPropertyBlock(faded);
    AddCube({2.0f, 0.0f, 0.0f}, material_);

    const FrameDrawList& frame = Frame();
    const auto& commands = frame.passes.at(0).commands;
    ASSERT_EQ(commands.size(), 2u) << "the opaque batch, then the transparent one";
    // Commands run in list order, and the opaque batch must come first so that the transparent
    // cubes blend over it.
    EXPECT_FALSE(frame.meshBatches[commands[0].index].transparent);
    const MeshBatch& transparent = frame.meshBatches[commands[1].index];
    ASSERT_TRUE(transparent.transparent);
    ASSERT_EQ(transparent.instanceCount, 2u) << "neighbours in depth order still share a call";
    // Column 3 of the model matrix holds the translation, so its z is the cube's world position.
    EXPECT_FLOAT_EQ(frame.instances[transparent.firstInstance].model[3].z, 5.0f) << "far first";
    EXPECT_FLOAT_EQ(frame.instances[transparent.firstInstance + 1].model[3].z, 0.0f);
    EXPECT_FLOAT_EQ(frame.instances[transparent.firstInstance + 1].baseColor.a, 0.5f);
}

TEST_F(FrameBuilderTest, SkipsDisabledCulledAndMaskedOutRenderers) {
    AddCube({0.0f, 0.0f, 0.0f}, material_);
    AddCube({0.5f, 0.0f, 0.0f}, material_)->SetEnabled(false);
    AddCube({0.0f, 0.0f, -20.0f}, material_);  // behind the camera
    MeshRenderer* hiddenLayer = AddCube({-0.5f, 0.0f, 0.0f}, material_);
    hiddenLayer->gameObject()->SetLayer(5);
    // Clears bit 5 alone, which hides layer 5 and leaves the other layers visible.
    camera_->cullingMask = ~(1 << 5);
    GameObject* inactive = AddCube({0.0f, 0.5f, 0.0f}, material_)->gameObject();
    inactive->SetActive(false);

    const FrameDrawList& frame = Frame();
    // Of the five cubes only the first passes every test: the others are disabled, behind the
    // camera, on the masked layer or inactive.
    ASSERT_EQ(frame.meshBatches.size(), 1u);
    EXPECT_EQ(frame.meshBatches[0].instanceCount, 1u);
}

TEST_F(FrameBuilderTest, LightsAndAmbientReachThePass) {
    GameObject* lightObject = GameObject::Create("Sun");
    // A pitch of 90 degrees turns the light's forward axis from +Z to straight down, hence y = -1
    // below.
    lightObject->transform()->SetEulerAngles({90.0f, 0.0f, 0.0f});
    auto* light = lightObject->AddComponent<Light>();
    light->intensity = 2.0f;
    const FrameDrawList& frame = Frame();
    ASSERT_EQ(frame.passes.at(0).lights.size(), 1u);
    EXPECT_NEAR(frame.passes[0].lights[0].direction.y, -1.0f, 1e-5f);
    // The colour reaches the pass already multiplied by the intensity of 2.
    EXPECT_FLOAT_EQ(frame.passes[0].lights[0].color.x, 2.0f);
}

TEST_F(FrameBuilderTest, NoFramesAreDrawnOnceTheLastCameraIsGone) {
    // The counter is not assumed to start at zero, so only the difference is checked.
    const auto before = Renderer::Get().framesDrawn();
    world_.Step();
    EXPECT_EQ(Renderer::Get().framesDrawn(), before + 1);
    camera_->SetEnabled(false);
    world_.Step();
    EXPECT_EQ(Renderer::Get().framesDrawn(), before + 1);
}

TEST(MaterialTest, ColourAndTextureAliasesNameOneValue) {
    Material material;
    EXPECT_EQ(material.GetColor("_BaseColor"), Color::white);
    EXPECT_FLOAT_EQ(material.GetFloat("_Alpha"), 1.0f);
    // Written under one name and read under the other: both lead to the same stored colour.
    material.SetColor("_Color", Color::red);
    EXPECT_EQ(material.GetColor("_BaseColor"), Color::red);
    EXPECT_EQ(Material::PropertyToID("_EmissionColor"), ShaderProperty::EmissionColor);
    Material copy(material);
    copy.SetColor(Color::blue);
    EXPECT_EQ(material.color(), Color::red) << "a copy is independent";
}

}  // namespace
}  // namespace Engine

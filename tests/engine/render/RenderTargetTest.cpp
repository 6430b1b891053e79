/*
 * Checks cameras that draw into a texture, and the render textures themselves. The fixture pairs a
 * main camera with a preview camera on a separate layer; the preview's pass joins a frame only
 * while a visible renderer uses its texture, which ShowTextureOnAQuad arranges. After
 * world_.Step() the tests read the pass list, the model's visibility or the pixels. The
 * RenderTextureTest cases create no window and cover sharing by name and reading from JSON.
 */
#include <gtest/gtest.h>

#include "engine/reflect/JsonError.h"
#include "engine/reflect/JsonReader.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTextureJson.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestWorld.h"

namespace Engine {
namespace {

// Used both as a layer number and as a bit position in culling masks: 1 << 9 is 512.
constexpr int kPreviewLayer = 9;

// A preview camera draws a cube on its own layer into a texture; a quad in the main view shows it.
class RenderTargetTest : public ::testing::Test {
protected:
    void SetUp() override {
        Window::CreateHeadless(640, 480);
        GameObject* mainObject = GameObject::Create("Main camera");
        mainObject->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        // Clears only the preview bit, so the main camera draws every layer except the model's.
        mainObject->AddComponent<Camera>()->cullingMask = ~(1 << kPreviewLayer);

        GameObject* previewObject = GameObject::Create("Preview camera");
        previewObject->transform()->SetPosition({50.0f, 0.0f, -4.0f});
        preview_ = previewObject->AddComponent<Camera>();
        preview_->cullingMask = 1 << kPreviewLayer;
        // texture_ has a member initialiser, so it already exists when SetUp runs. The camera and
        // the fixture refer to the same texture.
        preview_->targetTexture = texture_;

        GameObject* model = GameObject::Create("Model");
        model->SetLayer(kPreviewLayer);
        model->transform()->SetPosition({50.0f, 0.0f, 0.0f});
        model->AddComponent<MeshFilter>(PrimitiveType::Cube);
        model_ = model->AddComponent<MeshRenderer>();
    }
    void TearDown() override { Window::Close(); }

    // The quad keeps its default transform and layer, so the main camera sees it and the preview
    // camera, limited to its own layer, does not. The renderer is returned so that a test can hide
    // the quad again.
    MeshRenderer* ShowTextureOnAQuad() {
        GameObject* screen = GameObject::Create("Screen");
        screen->AddComponent<MeshFilter>(PrimitiveType::Quad);
        auto* renderer = screen->AddComponent<MeshRenderer>();
        renderer->material()->shader = ShaderKind::Unlit;
        renderer->material()->SetMainTexture(texture_);
        return renderer;
    }

    TestWorld world_;
    std::shared_ptr<RenderTexture> texture_ = std::make_shared<RenderTexture>(64, 32);
    Camera* preview_ = nullptr;
    MeshRenderer* model_ = nullptr;
};

TEST_F(RenderTargetTest, ATargetCameraDrawsOnlyWhileSomethingShowsItsTexture) {
    world_.Step();
    // The one remaining pass is the main camera's.
    EXPECT_EQ(Renderer::Get().lastFrame().passes.size(), 1u) << "nothing shows the texture";
    EXPECT_FALSE(model_->isVisible()) << "a camera that did not draw saw nothing";

    MeshRenderer* screen = ShowTextureOnAQuad();
    world_.Step();
    const FrameDrawList& frame = Renderer::Get().lastFrame();
    ASSERT_EQ(frame.passes.size(), 2u);
    EXPECT_EQ(frame.passes[0].target, texture_.get()) << "the texture is drawn before it is sampled";
    EXPECT_EQ(frame.passes[0].viewport, Rect(0.0f, 0.0f, 64.0f, 32.0f)) << "at the texture's size";
    EXPECT_EQ(frame.passes[1].target, nullptr);
    EXPECT_TRUE(model_->isVisible());
    // The aspect follows the target, 64 / 32 = 2, and not the 640 by 480 window.
    EXPECT_FLOAT_EQ(preview_->aspect(), 2.0f);

    // This removes the texture's only visible user, and the preview pass is gone from the very
    // next frame.
    screen->SetEnabled(false);
    world_.Step();
    EXPECT_EQ(Renderer::Get().lastFrame().passes.size(), 1u) << "hidden again: no longer drawn";
}

TEST_F(RenderTargetTest, HeadlessRenderTexturesStayTransparent) {
    ShowTextureOnAQuad();
    world_.Step();
    // The quad is shown, so the preview pass is part of the frame, yet without a real window
    // nothing reaches the pixels. ReadPixels still returns a full-size image of 64 * 32 = 2048
    // entries.
    const std::vector<Color32> pixels = Renderer::Get().ReadPixels(*texture_);
    ASSERT_EQ(pixels.size(), 64u * 32u);
    for (const Color32& pixel : pixels) {
        ASSERT_EQ(pixel.a, 0);
    }
}

TEST(RenderTextureTest, NamedTexturesAreSharedByName) {
    const auto preview = RenderTexture::Named("Test preview");
    EXPECT_EQ(RenderTexture::Named("Test preview"), preview);
    EXPECT_NE(RenderTexture::Named("Other preview"), preview);
    EXPECT_TRUE(preview->isRenderTarget());
    EXPECT_EQ(preview->name(), "Test preview");
}

TEST(RenderTextureTest, FilesNameRenderTexturesAndGiveTheirSize) {
    JsonReadContext context("scene.json", JsonReadContext::Mode::Strict);
    // Each call starts from an empty pointer, so a texture in the result can only come from the
    // JSON. A JsonError from Read passes through to the caller, which the last loop needs.
    const auto read = [&](const char* text) {
        std::shared_ptr<RenderTexture> texture;
        const JsonValue value = JsonValue::parse(text);
        JsonTraits<std::shared_ptr<RenderTexture>>::Read(JsonReader(value, context), texture);
        return texture;
    };
    // A texture can be written as an object with a name and size, or as a plain string that refers
    // to it by name.
    const auto sized = read(R"({"name": "File preview", "width": 320, "height": 180})");
    ASSERT_NE(sized, nullptr);
    EXPECT_EQ(sized->width(), 320);
    EXPECT_EQ(sized->height(), 180);
    EXPECT_EQ(read(R"("File preview")"), sized) << "a name alone finds the same texture, size kept";
    EXPECT_EQ(sized->width(), 320);
    EXPECT_EQ(read("null"), nullptr);

    // The first two entries name a texture that already exists, so a size is validated even when
    // there is nothing to create. Others give a size without a name, or a number in place of a
    // string or object.
    const char* bad[] = {
        R"({"name": "File preview", "width": 0, "height": 180})",
        R"({"name": "File preview", "width": 320, "height": 5000})",
        R"({"width": 64, "height": 64})",
        R"("")",
        "7",
    };
    for (const char* text : bad) {
        EXPECT_THROW(read(text), JsonError) << text;
    }
}

}  // namespace
}  // namespace Engine

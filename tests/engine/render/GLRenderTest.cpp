/*
 * Draws real frames with OpenGL in a hidden window and checks single pixels read back from them.
 * The fixture opens the window, places a camera four units in front of the origin with a blue
 * background, and sets a dim ambient light. Tests add shapes, step the world once per frame and
 * then sample the result. Window, renderer and render settings are shared static state, so the
 * tear-down puts them back. The last test checks the headless window, which needs no GL.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/GroundRing.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Window.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"

namespace Engine {
namespace {

// Sample points are given relative to this size, mostly as offsets from the centre at (80, 60).
constexpr int kWidth = 160;
constexpr int kHeight = 120;

// Real GL frames through SDL's offscreen driver (EGL, no display needed).
class GLRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before the window is created, because SDL reads the variable when video
        // starts. The final 0 keeps a driver already chosen in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        Window::Options options;
        options.hidden = true;
        ASSERT_TRUE(Window::Create("render test", kWidth, kHeight, options)) << Window::lastError();
        GameObject* cameraObject = GameObject::Create("Camera");
        cameraObject->transform()->SetPosition({0.0f, 0.0f, -4.0f});
        camera_ = cameraObject->AddComponent<Camera>();
        // Pure blue makes untouched pixels easy to recognise: b is 255 while r and g are 0.
        camera_->backgroundColor = Color(0.0f, 0.0f, 1.0f, 1.0f);
        RenderSettings::ambientLight = Color(0.2f, 0.2f, 0.2f, 1.0f);
    }
    void TearDown() override {
        world_.Step();  // end-of-frame destroys while the context lives
        Window::Close();
        // The ambient light set above is static and would otherwise carry over into later tests.
        RenderSettings::Reset();
    }

    MeshRenderer* AddShape(PrimitiveType type, const Color& color) {
        GameObject* object = GameObject::Create("Shape");
        object->AddComponent<MeshFilter>(type);
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->material()->SetColor(color);
        return renderer;
    }

    // Coordinates count from the lower left, as in GL. A failed read gives a default colour
    // instead of indexing an empty vector.
    Color32 PixelAt(int x, int y) {
        const auto pixels = Renderer::Get().ReadPixels(x, y, 1, 1);
        return pixels.empty() ? Color32{} : pixels[0];
    }

    TestWorld world_;
    Camera* camera_ = nullptr;
};

TEST_F(GLRenderTest, LitCubeIsBrighterOnItsLitFaceThanInAmbientLight) {
    MeshRenderer* cube = AddShape(PrimitiveType::Cube, Color::red);
    // Turned by 45 degrees, the cube points a vertical edge at the camera, so the centre column
    // divides two visible faces.
    cube->transform()->SetEulerAngles({0.0f, 45.0f, 0.0f});
    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetEulerAngles({0.0f, 45.0f, 0.0f});  // shines along +X+Z: lights the -X face only
    sun->AddComponent<Light>();
    world_.Step();

    const Color32 background = PixelAt(2, 2);
    EXPECT_EQ(background.b, 255);
    EXPECT_EQ(background.r, 0);
    // Ten pixels either side of the edge hit different faces. The left one meets the light
    // head-on. The right one is parallel to it and gets only ambient light: 0.2 * 255 = 51.
    const Color32 litFace = PixelAt(kWidth / 2 - 10, kHeight / 2);
    const Color32 darkFace = PixelAt(kWidth / 2 + 10, kHeight / 2);
    EXPECT_GT(litFace.r, 200);
    EXPECT_EQ(litFace.b, 0);
    EXPECT_NEAR(darkFace.r, 51, 3) << "ambient 0.2 of red";
}

TEST_F(GLRenderTest, BackFacesAreCulledAndTransparentDrawsBlend) {
    MeshRenderer* quad = AddShape(PrimitiveType::Quad, Color::green);
    // The quad's front faces the camera when unrotated, so half a turn shows its back.
    quad->transform()->SetEulerAngles({0.0f, 180.0f, 0.0f});
    quad->sharedMaterial()->shader = ShaderKind::Unlit;
    world_.Step();
    EXPECT_EQ(PixelAt(kWidth / 2, kHeight / 2).g, 0) << "a quad seen from behind is not drawn";

    quad->transform()->SetEulerAngles({0.0f, 0.0f, 0.0f});
    MaterialPropertyBlock half;
    half.SetFloat("_Alpha", 0.5f);
    quad->SetPropertyBlock(half);
    world_.Step();
    const Color32 blended = PixelAt(kWidth / 2, kHeight / 2);
    // Half green over the blue background gives 0.5 * 255, about 128, in both channels.
    EXPECT_NEAR(blended.g, 128, 2);
    EXPECT_NEAR(blended.b, 128, 2);
}

TEST_F(GLRenderTest, TexturedUnlitQuadShowsTheTextureAndScreenshotWritesAPng) {
    MeshRenderer* quad = AddShape(PrimitiveType::Quad, Color::white);
    quad->transform()->SetLocalScale({4.0f, 4.0f, 1.0f});
    auto texture = std::make_shared<Texture2D>(2, 1);
    // Without point filtering, the two texels would blend into each other around the middle, and
    // the samples five pixels either side would not be pure red and green.
    texture->filterMode = FilterMode::Point;
    texture->SetPixel(0, 0, {255, 0, 0, 255});
    texture->SetPixel(1, 0, {0, 255, 0, 255});
    quad->material()->shader = ShaderKind::Unlit;
    quad->material()->SetMainTexture(texture);
    world_.Step();
    EXPECT_EQ(PixelAt(kWidth / 2 - 5, kHeight / 2).r, 255);
    EXPECT_EQ(PixelAt(kWidth / 2 + 5, kHeight / 2).g, 255);

    const TempFolder folder;
    const auto path = folder / "shot.png";
    ASSERT_TRUE(Renderer::Get().Screenshot(path.string()));
    // Loading the file again checks the written image itself. The same coordinates must give the
    // same colours, which fails if the rows are stored upside down.
    const auto image = Texture2D::Load(path.string());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), kWidth);
    EXPECT_EQ(image->GetPixel(kWidth / 2 - 5, kHeight / 2).r, 255) << "rows are upright in the file";
    EXPECT_EQ(image->GetPixel(2, kHeight - 3).b, 255);
}

TEST_F(GLRenderTest, ACameraDrawsItsLayerIntoARenderTextureThatAQuadShows) {
    constexpr int kPreviewLayer = 9;
    // The two masks are complements: the main camera sees everything except layer 9, the preview
    // camera nothing but layer 9.
    camera_->cullingMask = ~(1 << kPreviewLayer);
    GameObject* previewObject = GameObject::Create("Preview camera");
    previewObject->transform()->SetPosition({50.0f, 0.0f, -4.0f});
    auto* preview = previewObject->AddComponent<Camera>();
    preview->cullingMask = 1 << kPreviewLayer;
    preview->backgroundColor = Color(0.0f, 0.0f, 0.0f, 0.0f);
    auto texture = std::make_shared<RenderTexture>(64, 64);
    // With a target set, this camera draws into the texture instead of the window.
    preview->targetTexture = texture;
    MeshRenderer* model = AddShape(PrimitiveType::Cube, Color::green);
    model->material()->shader = ShaderKind::Unlit;
    model->gameObject()->SetLayer(kPreviewLayer);
    model->transform()->SetPosition({50.0f, 0.0f, 0.0f});

    MeshRenderer* screen = AddShape(PrimitiveType::Quad, Color::white);
    screen->transform()->SetLocalScale({3.0f, 3.0f, 1.0f});
    screen->material()->shader = ShaderKind::Unlit;
    screen->material()->SetMainTexture(texture);
    // One step has to do both, in this order: fill the texture, then draw the quad that samples
    // it. The other way round, the quad would not show the cube in this frame.
    world_.Step();

    const std::vector<Color32> pixels = Renderer::Get().ReadPixels(*texture);
    ASSERT_EQ(pixels.size(), 64u * 64u);
    // Pixels are stored row by row, so (x, y) is at y * 64 + x; the middle is 32 * 64 + 32 = 2080.
    const Color32 middle = pixels[32 * 64 + 32];
    EXPECT_EQ(middle.g, 255) << "the cube fills the middle of the texture";
    EXPECT_EQ(middle.r, 0);
    // The opaque cube must write full alpha over the transparent background, or it would look
    // see-through wherever the texture is shown.
    EXPECT_EQ(middle.a, 255);
    EXPECT_EQ(pixels[1 * 64 + 1].a, 0) << "the preview's transparent background";
    EXPECT_EQ(PixelAt(kWidth / 2, kHeight / 2).g, 255) << "the quad shows the texture on the screen";
    EXPECT_EQ(PixelAt(kWidth / 2, kHeight / 2).b, 0);
    EXPECT_EQ(PixelAt(2, 2).b, 255) << "the main camera does not draw the preview layer";
}

TEST_F(GLRenderTest, BlobShadowsDarkenTheFloorAndRingsLieOnIt) {
    camera_->transform()->SetPosition({0.0f, 6.0f, 0.0f});
    camera_->transform()->SetEulerAngles({90.0f, 0.0f, 0.0f});  // straight down, +Z up the screen
    MeshRenderer* floor = AddShape(PrimitiveType::Plane, Color::white);
    floor->material()->shader = ShaderKind::Unlit;
    GameObject* shadowObject = GameObject::Create("Shadow");
    // Shadow and ring stand three units apart, so neither affects the other's samples.
    shadowObject->transform()->SetPosition({-1.5f, 0.0f, 0.0f});
    auto* shadow = shadowObject->AddComponent<BlobShadow>();
    shadow->radius = 0.8f;
    shadow->color = Color(0.0f, 0.0f, 0.0f, 0.5f);
    GameObject* ringObject = GameObject::Create("Ring");
    ringObject->transform()->SetPosition({1.5f, 0.0f, 0.0f});
    auto* ring = ringObject->AddComponent<GroundRing>();
    ring->radius = 0.6f;
    ring->width = 0.3f;
    ring->color = Color::red;
    world_.Step();

    const Vector3 shadowCentre = camera_->WorldToScreenPoint({-1.5f, 0.0f, 0.0f});
    // 0.79 is just inside the radius of 0.8, where the shadow has almost faded out.
    const Vector3 shadowRim = camera_->WorldToScreenPoint({-1.5f, 0.0f, 0.79f});
    // Samples the band at 0.6 + 0.3 / 2 = 0.75 from the ring's centre.
    const Vector3 band = camera_->WorldToScreenPoint({1.5f + 0.75f, 0.0f, 0.0f});
    const Vector3 hole = camera_->WorldToScreenPoint({1.5f, 0.0f, 0.0f});
    // Projecting world points to pixels keeps the samples right if the camera or window size
    // changes.
    const auto at = [&](const Vector3& point) {
        return PixelAt(static_cast<int>(point.x), static_cast<int>(point.y));
    };
    // Black at alpha 0.5 over white leaves half of 255, about 128.
    EXPECT_NEAR(at(shadowCentre).r, 128, 4) << "half-dark at its centre";
    EXPECT_GT(at(shadowRim).r, 240) << "fading out to the rim";
    EXPECT_EQ(at(band).r, 255);
    EXPECT_LT(at(band).g, 5) << "the ring's band is red";
    EXPECT_EQ(at(hole).g, 255) << "the floor shows inside the ring";
}

TEST(WindowTest, HeadlessWindowKeepsItsVirtualSize) {
    Window::CreateHeadless(320, 200);
    EXPECT_TRUE(Window::IsHeadless());
    EXPECT_EQ(Window::size(), Vector2Int(320, 200));
    EXPECT_TRUE(Renderer::Get().isHeadless());
    // With no GL frame to read, the call must report failure.
    EXPECT_FALSE(Renderer::Get().Screenshot("unused.png"));
    Window::Close();
}

}  // namespace
}  // namespace Engine

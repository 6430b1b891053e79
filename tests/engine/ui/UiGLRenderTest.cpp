/*
 * Renders real frames in a hidden 160x120 window and reads pixels back to check images, groups,
 * masks, text, materials and render textures. SetUp opens the window, adds a camera that clears to
 * black and creates the canvas root. A test then builds its graphics, steps the world to draw them
 * and compares pixels. The canvas has no scaler, and one canvas unit is one pixel, with the origin
 * at the lower left for both placement and reading.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

// Window size in pixels. The tests' literal coordinates, such as full-screen panels of 160x120,
// rely on these values.
constexpr int kWidth = 160;
constexpr int kHeight = 120;

// Real GL frames of an overlay canvas through SDL's offscreen driver.
class UiGLRenderTest : public ::testing::Test {
protected:
    // The window is opened here and not in a constructor because gtest's ASSERT macros return from
    // the function, which a constructor does not allow. If the window fails to open, the test body
    // is skipped but TearDown still runs.
    void SetUp() override {
        // The final 0 keeps a driver already set in the environment, so the tests can be run on
        // another video driver.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        Window::Options options;
        options.hidden = true;
        ASSERT_TRUE(Window::Create("ui test", kWidth, kHeight, options)) << Window::lastError();
        Camera* camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->backgroundColor = Color::black;
        root = RectTransform::Create("Canvas");
        root->gameObject()->AddComponent<Canvas>();
    }
    // One more frame runs while the window is still open. The world is a member, so it is
    // destroyed only after this function has closed the window.
    void TearDown() override {
        world.Step();
        Window::Close();
    }

    // Anchors and pivot at zero make position the image's lower-left corner in pixels, the same
    // coordinates PixelAt takes.
    Image* AddImage(Component* parent, Vector2 position, Vector2 size, const Color& color) {
        RectTransform* rect = RectTransform::Create("Image", parent);
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetPivot({0, 0});
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta(size);
        Image* image = rect->gameObject()->AddComponent<Image>();
        image->SetColor(color);
        return image;
    }

    // Reads from the last frame drawn, so step the world after changing the scene and before
    // calling this.
    Color32 PixelAt(int x, int y) { return Renderer::Get().ReadPixels(x, y, 1, 1).at(0); }

    TestWorld world;
    RectTransform* root = nullptr;
};

TEST_F(UiGLRenderTest, ImagesGroupsAndMasksReachThePixels) {
    AddImage(root, {0, 0}, {80, 120}, Color::red);
    Image* faded = AddImage(root, {80, 0}, {80, 60}, Color::white);
    // The group's alpha multiplies the image's: white at 0.5 over the black clear colour gives
    // about 127.5 per channel, hence the tolerance around 128.
    faded->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Image* mask = AddImage(root, {80, 60}, {40, 60}, Color(0, 0, 1, 1));
    mask->gameObject()->AddComponent<RectMask2D>();
    AddImage(mask, {0, 0}, {80, 60}, Color::green);  // twice the mask's width: its right half is cut
    world.Step();

    EXPECT_EQ(PixelAt(10, 10), Color32(255, 0, 0, 255));
    const Color32 grey = PixelAt(120, 30);
    EXPECT_NEAR(grey.r, 128, 3) << "white at half alpha over black";
    EXPECT_EQ(PixelAt(90, 90), Color32(0, 255, 0, 255));
    // The green child reaches from x 80 to 160, but the mask ends at 120, so the black background
    // shows at 140.
    EXPECT_EQ(PixelAt(140, 90), Color32(0, 0, 0, 255)) << "outside the mask";
}

TEST_F(UiGLRenderTest, TextDrawsGlyphsInItsRect) {
    RectTransform* rect = RectTransform::Create("Label", root);
    rect->SetSizeDelta({160, 120});
    Text* text = rect->gameObject()->AddComponent<Text>();
    text->SetText("HHHH");
    text->SetFontSize(40);
    text->SetAlignment(TextAnchor::MiddleCenter);
    world.Step();
    const auto pixels = Renderer::Get().ReadPixels(0, 0, kWidth, kHeight);
    int lit = 0;
    for (const Color32& pixel : pixels) {
        // Counts only nearly full-bright pixels, leaving out most of the smoothed glyph edges.
        lit += pixel.r > 200 ? 1 : 0;
    }
    EXPECT_GT(lit, 300) << "four bold-ish capitals at 40 pixels";
    // A third of the window is 6400 pixels; a solid block in place of glyph shapes would fill far
    // more.
    EXPECT_LT(lit, kWidth * kHeight / 3);
}

TEST_F(UiGLRenderTest, ADottedMaterialDrawsDotsOverItsBaseColourAndScrollsInUnscaledTime) {
    Image* background = AddImage(root, {0, 0}, {160, 120}, Color::white);
    // material() returns the image's own copy, so the shader and parameters set here affect no
    // other graphic.
    Material* dots = background->material();
    dots->shader = ShaderKind::DotsPattern;
    dots->SetColor("_BaseColor", Color::blue);
    dots->SetColor("_DotsColor", Color(1.0f, 1.0f, 0.0f, 1.0f));
    dots->SetFloat("_DotsSize", 40.0f);
    dots->SetVector("_MovingSpeed", Vector4(0.25f, 0.0f, 0.0f, 0.0f));
    Time::timeScale = 0.0f;  // menus scroll while the game is paused
    world.Step();
    // Cells of 40 pixels: dots at their centres, base colour at their corners.
    EXPECT_EQ(PixelAt(20, 20), Color32(255, 255, 0, 255));
    EXPECT_EQ(PixelAt(1, 1), Color32(0, 0, 255, 255));

    // A quarter cell per second: after two seconds the dots moved half a cell (20 pixels) to the left.
    world.StepSeconds(2.0);
    // Reads the clock instead of assuming 2.0, because the first Step has also advanced it. At
    // exactly 2.0 the shift would be 0.5 * 40 = 20 pixels.
    const double elapsed = Time::unscaledTime;
    const float shift = static_cast<float>(std::fmod(0.25 * elapsed, 1.0)) * 40.0f;
    // The shift is below 40, so adding 40 keeps the argument of fmod positive. A shift of 30 gives
    // 20 - 30 + 40 = 30, the centre of the next dot coming in from the right.
    const int dotX = static_cast<int>(std::lround(std::fmod(20.0f - shift + 40.0f, 40.0f)));
    EXPECT_EQ(PixelAt(dotX, 20), Color32(255, 255, 0, 255)) << "dot centre moved to " << dotX;
    // Half a cell from a dot's centre lies the gap between two dots, which shows the base colour;
    // the modulo keeps the sample inside the first cell.
    EXPECT_EQ(PixelAt((dotX + 20) % 40, 20), Color32(0, 0, 255, 255));
    // timeScale is global and would stay zero for later tests. The checks above are EXPECTs, which
    // do not return early, so this line is reached even when one fails.
    Time::timeScale = 1.0f;
}

TEST_F(UiGLRenderTest, AGrayscaleMaterialDrawsTheLuminance) {
    Image* image = AddImage(root, {0, 0}, {80, 120}, Color::red);
    image->material()->shader = ShaderKind::Grayscale;
    AddImage(root, {80, 0}, {80, 120}, Color::red);
    world.Step();
    const Color32 gray = PixelAt(40, 60);
    // 0.299 * 255 is about 76.2. Equal channels, checked next, show that the red is gone and not
    // merely dimmed.
    EXPECT_NEAR(gray.r, 76, 2) << "0.299 of full red";
    EXPECT_EQ(gray.r, gray.g);
    EXPECT_EQ(gray.g, gray.b);
    EXPECT_EQ(PixelAt(120, 60), Color32(255, 0, 0, 255)) << "the plain image beside it";
}

TEST_F(UiGLRenderTest, ARawImageShowsWhatARenderTextureCameraSees) {
    constexpr int kPreviewLayer = 9;
    GameObject* previewObject = GameObject::Create("Preview camera");
    previewObject->transform()->SetPosition({50.0f, 0.0f, -4.0f});
    auto* preview = previewObject->AddComponent<Camera>();
    // The camera sees only layer 9, the one the model is put on below.
    preview->cullingMask = 1 << kPreviewLayer;
    // Alpha zero leaves the texture transparent wherever the cube does not cover it, which lets
    // the panel show through.
    preview->backgroundColor = Color(0.0f, 0.0f, 0.0f, 0.0f);
    auto texture = std::make_shared<RenderTexture>(64, 64);
    preview->targetTexture = texture;
    GameObject* model = GameObject::Create("Model");
    model->SetLayer(kPreviewLayer);
    model->transform()->SetPosition({50.0f, 0.0f, 0.0f});
    model->AddComponent<MeshFilter>(PrimitiveType::Cube);
    auto* renderer = model->AddComponent<MeshRenderer>();
    // Without lighting the cube comes out as exactly its own colour, so the pixel can be compared
    // for equality.
    renderer->material()->shader = ShaderKind::Unlit;
    renderer->material()->SetColor(Color::green);

    AddImage(root, {0, 0}, {160, 120}, Color::red);  // the panel behind the preview
    RectTransform* rect = RectTransform::Create("Preview", root);
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({80, 80});
    // The preview covers x 40 to 120 and y 20 to 100. Its centre is (80, 60), (42, 22) is just
    // inside its corner, and (10, 60) lies outside it.
    rect->SetAnchoredPosition({40, 20});
    rect->gameObject()->AddComponent<RawImage>()->SetTexture(texture);
    world.Step();

    EXPECT_EQ(PixelAt(80, 60), Color32(0, 255, 0, 255)) << "the cube in the middle of the preview";
    EXPECT_EQ(PixelAt(42, 22), Color32(255, 0, 0, 255)) << "the preview's transparent corner shows the panel";
    EXPECT_EQ(PixelAt(10, 60), Color32(255, 0, 0, 255));
}

}  // namespace
}  // namespace Engine

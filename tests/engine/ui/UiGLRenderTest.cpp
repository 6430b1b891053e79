#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 120;

// Real GL frames of an overlay canvas through SDL's offscreen driver.
class UiGLRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        Window::Options options;
        options.hidden = true;
        ASSERT_TRUE(Window::Create("ui test", kWidth, kHeight, options)) << Window::lastError();
        Camera* camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->backgroundColor = Color::black;
        root = RectTransform::Create("Canvas");
        root->gameObject()->AddComponent<Canvas>();
    }
    void TearDown() override {
        world.Step();
        Window::Close();
    }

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

    Color32 PixelAt(int x, int y) { return Renderer::Get().ReadPixels(x, y, 1, 1).at(0); }

    TestWorld world;
    RectTransform* root = nullptr;
};

TEST_F(UiGLRenderTest, ImagesGroupsAndMasksReachThePixels) {
    AddImage(root, {0, 0}, {80, 120}, Color::red);
    Image* faded = AddImage(root, {80, 0}, {80, 60}, Color::white);
    faded->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Image* mask = AddImage(root, {80, 60}, {40, 60}, Color(0, 0, 1, 1));
    mask->gameObject()->AddComponent<RectMask2D>();
    AddImage(mask, {0, 0}, {80, 60}, Color::green);  // twice the mask's width: its right half is cut
    world.Step();

    EXPECT_EQ(PixelAt(10, 10), Color32(255, 0, 0, 255));
    const Color32 grey = PixelAt(120, 30);
    EXPECT_NEAR(grey.r, 128, 3) << "white at half alpha over black";
    EXPECT_EQ(PixelAt(90, 90), Color32(0, 255, 0, 255));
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
        lit += pixel.r > 200 ? 1 : 0;
    }
    EXPECT_GT(lit, 300) << "four bold-ish capitals at 40 pixels";
    EXPECT_LT(lit, kWidth * kHeight / 3);
}

}  // namespace
}  // namespace Engine

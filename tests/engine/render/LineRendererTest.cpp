/*
 * Checks the geometry LineRenderer emits for a three-point line and the repeating texture
 * SpriteAtlas makes for a tiled sprite. The fixture supplies one camera and one line of width 0.6;
 * a test changes the line's settings, steps the world and reads the renderer's last frame.
 * TearDown also clears SpriteAtlas, whose static contents would otherwise carry over into later
 * tests.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Window.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestWorld.h"

namespace Engine {
namespace {

// A line seen from above and behind, the way the game's camera sees the ground.
class LineRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        Window::CreateHeadless(640, 480);
        GameObject* cameraObject = GameObject::Create("Camera");
        cameraObject->transform()->SetPosition({0.0f, 24.0f, -4.5f});
        cameraObject->transform()->SetEulerAngles({60.0f, 0.0f, 0.0f});
        cameraObject->AddComponent<Camera>();
        line_ = GameObject::Create("Line")->AddComponent<LineRenderer>();
        line_->SetSharedMaterial(std::make_shared<Material>());
        line_->startWidth = line_->endWidth = 0.6f;
        // The segments are 3 and 5 units long. Unequal lengths separate the texture modes: the
        // middle point gets u = 3 when tiled by distance, but 0.5 when stretched evenly per point,
        // not 3 / 8.
        line_->SetPositions({{0.0f, 1.0f, 0.0f}, {3.0f, 1.0f, 0.0f}, {8.0f, 1.0f, 0.0f}});
    }
    void TearDown() override {
        Window::Close();
        SpriteAtlas::Clear();
    }

    // Steps the world on each call, so settings changed just before it take effect. The result is
    // a copy and stays valid after the next step.
    std::vector<GeometryVertex> Vertices() {
        world_.Step();
        return Renderer::Get().lastFrame().vertices;
    }

    TestWorld world_;
    LineRenderer* line_ = nullptr;
};

TEST_F(LineRendererTest, AFlatLineLiesOnItsPlaneAcrossItsWidthAndTilesItsTexturePerUnit) {
    struct Case {
        LineAlignment alignment;
        LineTextureMode mode;
        bool flat;
        std::array<float, 3> u;
    };
    for (const Case& c : {Case{LineAlignment::View, LineTextureMode::Stretch, false, {0.0f, 0.5f, 1.0f}},
                          Case{LineAlignment::Flat, LineTextureMode::Tile, true, {0.0f, 3.0f, 8.0f}}}) {
        SCOPED_TRACE(c.flat ? "flat, tiled" : "facing the view");
        line_->alignment = c.alignment;
        line_->textureMode = c.mode;
        const std::vector<GeometryVertex> vertices = Vertices();
        // Each point yields a left and a right vertex, in that order: 3 * 2 = 6. The indexing
        // below relies on this.
        ASSERT_EQ(vertices.size(), 6u);
        for (std::size_t point = 0; point < 3; ++point) {
            const GeometryVertex& left = vertices[point * 2];
            const GeometryVertex& right = vertices[point * 2 + 1];
            EXPECT_FLOAT_EQ(left.uv.x, c.u[point]);
            EXPECT_NEAR(glm::length(right.position - left.position), 0.6f, 1e-4f);
            // Compares two truths, so it checks both ways: a flat line must stay on the plane, and
            // a view-facing one must leave it.
            EXPECT_EQ(std::abs(left.position.y - 1.0f) < 1e-5f, c.flat) << "only a flat line stays on y = 1";
        }
    }
}

TEST_F(LineRendererTest, ATileSpriteIsDrawnFromARepeatingCopyOfItsPixels) {
    ASSERT_EQ(
        SpriteAtlas::LoadDefinitions(nlohmann::json::parse(R"([{"name": "Stripe", "width": 8, "height": 4,
        "shapes": [{"type": "rect", "x": 0, "y": 0, "width": 4, "height": 4, "color": "#FF0000"}]}])"),
                                     "test"),
        1);
    // The rect fills x = 0 to 3 of an 8-pixel-wide sprite, so the pixel at x = 1 is red and the
    // one at x = 6 is transparent.
    const std::shared_ptr<Texture2D> copy = SpriteAtlas::TileableTexture("Stripe");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->width(), 8);
    EXPECT_EQ(copy->height(), 4);
    EXPECT_EQ(copy->wrapMode, TextureWrapMode::Repeat);
    EXPECT_EQ(copy->GetPixel(1, 1).r, 255);
    EXPECT_EQ(copy->GetPixel(6, 1).a, 0);
    EXPECT_EQ(SpriteAtlas::TileableTexture("Stripe"), copy) << "made once";
    EXPECT_EQ(SpriteAtlas::TileableTexture("Missing"), nullptr);

    line_->tileSprite = "Stripe";
    world_.Step();
    const FrameDrawList& frame = Renderer::Get().lastFrame();
    ASSERT_EQ(frame.geometryBatches.size(), 1u);
    // Comparing pointers works because a repeated request for the same sprite returns the copy
    // already made, not a new one.
    EXPECT_EQ(frame.geometryBatches.front().texture, copy.get());
}

}  // namespace
}  // namespace Engine

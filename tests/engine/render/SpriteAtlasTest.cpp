/*
 * Checks the rasteriser that turns JSON shapes into pixels and the atlas that packs the resulting
 * sprites into a texture. Rasteriser tests draw on a small canvas, take its pixels and look them
 * up through At, which counts rows from the top as the shape coordinates do. Atlas tests clear
 * SpriteAtlas first, because it is static state shared between tests, and start a LogCapture
 * before loading so that messages are caught.
 */
#include <gtest/gtest.h>

#include "engine/platform/Debug.h"
#include "engine/render/ShapeRasterizer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture2D.h"

namespace Engine {
namespace {

// Rows are stored bottom first, so the row is flipped: in a 10 by 10 image, x = 5 and 2 rows from
// the top give (10 - 1 - 2) * 10 + 5 = 75. Nothing checks the range; coordinates must lie inside
// the image.
Color32 At(const std::vector<Color32>& pixels, int width, int x, int yFromTop, int height) {
    return pixels[static_cast<std::size_t>((height - 1 - yFromTop) * width + x)];
}

TEST(ShapeRasterizerTest, FillsShapesWithHolesAndAntialiasedEdges) {
    ShapeRasterizer rasterizer(40, 40);
    rasterizer.Draw(nlohmann::json::parse(
        R"({"type": "ring", "cx": 20, "cy": 20, "r": 20, "inner": 10, "color": "#FF0000"})"));
    const auto pixels = rasterizer.TakePixels();
    // The band covers distances 10 to 20 from the centre (20, 20). The three samples lie at about
    // 0, 16 and 26: in the hole, on the band and outside.
    EXPECT_EQ(At(pixels, 40, 20, 20, 40).a, 0) << "the hole";
    EXPECT_EQ(At(pixels, 40, 20, 4, 40), Color32(255, 0, 0, 255)) << "the band";
    EXPECT_EQ(At(pixels, 40, 1, 1, 40).a, 0) << "outside the circle";
    // At least one pixel must be partly covered; hard edges would give only alpha 0 and 255.
    bool partial = false;
    for (const Color32& pixel : pixels) {
        partial = partial || (pixel.a > 0 && pixel.a < 255);
    }
    EXPECT_TRUE(partial);
}

TEST(ShapeRasterizerTest, LaterShapesCoverEarlierOnesAndPathsUseSvgCoordinates) {
    ShapeRasterizer rasterizer(10, 10);
    rasterizer.Draw(
        nlohmann::json::parse(R"({"type": "rect", "width": 10, "height": 10, "color": "#0000FF"})"));
    rasterizer.Draw(
        nlohmann::json::parse(R"({"type": "path", "d": "M0 0 h10 v5 h-10 z", "color": "#00FF0080"})"));
    const auto pixels = rasterizer.TakePixels();
    // The path fills the top five rows with green at alpha 0x80 = 128. Over opaque blue that
    // leaves green near 128 and blue near 255 - 128 = 127, while row 8 keeps its plain blue.
    const Color32 top = At(pixels, 10, 5, 2, 10);
    EXPECT_NEAR(top.g, 128, 1);
    EXPECT_NEAR(top.b, 127, 1);
    EXPECT_EQ(At(pixels, 10, 5, 8, 10), Color32(0, 0, 255, 255));
}

// Shapes may reach past any edge of their image: the part inside is drawn, the rest clipped.
TEST(ShapeRasterizerTest, ShapesPastTheImageEdgesAreClipped) {
    const char* shapes[] = {
        R"({"type": "circle", "cx": 8, "cy": -3, "r": 8, "color": "#FF0000"})",
        R"({"type": "circle", "cx": 8, "cy": 19, "r": 8, "color": "#FF0000"})",
        R"({"type": "circle", "cx": -3, "cy": 8, "r": 8, "color": "#FF0000"})",
        R"({"type": "circle", "cx": 19, "cy": 8, "r": 8, "color": "#FF0000"})",
    };
    // Each centre lies 3 pixels outside one edge, in the order top, bottom, left, right, so a
    // radius of 8 reaches about 5 pixels in. These arrays give a pixel at the middle of that edge.
    const int nearX[] = {8, 8, 0, 15};
    const int nearY[] = {0, 15, 8, 8};
    for (int i = 0; i < 4; ++i) {
        ShapeRasterizer rasterizer(16, 16);
        rasterizer.Draw(nlohmann::json::parse(shapes[i]));
        const auto pixels = rasterizer.TakePixels();
        EXPECT_EQ(At(pixels, 16, nearX[i], nearY[i], 16), Color32(255, 0, 0, 255)) << shapes[i];
        // The mirrored pixel lies on the opposite edge: (8, 0) becomes (7, 15). Colour there would
        // mean the shape had wrapped around instead of being clipped.
        EXPECT_EQ(At(pixels, 16, 15 - nearX[i], 15 - nearY[i], 16).a, 0) << shapes[i];
    }
}

TEST(ShapeRasterizerTest, BadShapesNameTheField) {
    ShapeRasterizer rasterizer(10, 10);
    EXPECT_THROW(rasterizer.Draw(nlohmann::json::parse(R"({"type": "circle", "cx": 1})")),
                 std::invalid_argument);
    EXPECT_THROW(rasterizer.Draw(nlohmann::json::parse(R"({"type": "blob"})")), std::invalid_argument);
    EXPECT_THROW(rasterizer.Draw(nlohmann::json::parse(R"({"type": "path", "d": "M 0 0 X 1"})")),
                 std::invalid_argument);
    EXPECT_THROW(ShapeRasterizer::ParseColor("#12"), std::invalid_argument);
}

TEST(SpriteAtlasTest, PacksSpritesIntoOneTextureAndSkipsBadOnesWithTheirPath) {
    SpriteAtlas::Clear();
    LogCapture log;
    const auto definitions = nlohmann::json::parse(R"([
        {"name": "a", "width": 16, "height": 8, "border": [1, 2, 3, 4], "shapes": [{"type": "rect", "width": 16, "height": 8}]},
        {"name": "bad", "width": 16, "height": 16, "shapes": [{"type": "circle"}]},
        {"name": "b", "width": 8, "height": 8, "pivot": [0, 1], "shapes": [{"type": "circle", "cx": 4, "cy": 4, "r": 4}]}
    ])");
    // The count covers loaded sprites only, and one bad entry does not stop those after it. The
    // logged path counts from zero: sprite 1 is the second entry, shape 0 its first shape.
    EXPECT_EQ(SpriteAtlas::LoadDefinitions(definitions, "test.json"), 2);
    EXPECT_TRUE(log.Contains("test.json: /sprites/1/shapes/0: \"r\" is missing")) << log.Entries().size();
    const auto a = SpriteAtlas::Find("a");
    const auto b = SpriteAtlas::Find("b");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->texture(), b->texture());
    EXPECT_EQ(a->rect().size(), Vector2(16, 8));
    EXPECT_EQ(a->border(), Vector4(1, 2, 3, 4));
    EXPECT_EQ(b->pivot(), Vector2(0, 1));
    // The rect is the sprite's place in the shared texture, so its corner is added to reach a
    // pixel 3 in from the sprite's own corner.
    EXPECT_EQ(a->texture()->GetPixel(static_cast<int>(a->rect().x) + 3, static_cast<int>(a->rect().y) + 3).a,
              255);
    EXPECT_FALSE(SpriteAtlas::Find("bad"));
}

TEST(SpriteAtlasTest, TheBundledSpritesLoad) {
    SpriteAtlas::Clear();
    LogCapture log;
    EXPECT_GE(SpriteAtlas::LoadDefault(), 8);
    // The minimum count alone would not reveal a sprite that failed to load, so the log must be
    // free of errors too.
    EXPECT_EQ(log.Count(LogType::Error), 0);
    EXPECT_TRUE(SpriteAtlas::Find("RoundedRect")->hasBorder());
}

}  // namespace
}  // namespace Engine

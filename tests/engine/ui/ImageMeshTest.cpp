/*
 * Checks the geometry an Image builds for its sliced, filled and simple types, down to corner
 * positions, texture coordinates and colours. Setters are followed directly by mesh(), which
 * reflects them without a Refresh. Positions are local to the image, whose pivot is at its centre,
 * so the default 100 x 50 rect runs from (-50, -25) to (50, 25). Total area serves as the check
 * where the triangle layout itself does not matter.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "engine/render/Texture2D.h"

namespace Engine {
namespace {

// Adds half the cross product of two edges for each index triple. Taking the absolute value makes
// winding irrelevant, but overlapping triangles count twice, so an exact total also rules out
// overlaps inside a known outline.
float MeshArea(const UIMesh& mesh) {
    float area = 0.0f;
    const auto& v = mesh.vertices();
    const auto& i = mesh.indices();
    for (std::size_t t = 0; t + 2 < i.size(); t += 3) {
        const Vector2 a(v[i[t]].position), b(v[i[t + 1]].position), c(v[i[t + 2]].position);
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

class ImageMeshTest : public UiFixture {
protected:
    ImageMeshTest() {
        texture = std::make_shared<Texture2D>(40, 40);
        image = AddImage("Image", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50});
    }
    // A 10-pixel border on a 40-pixel texture puts the inner edge at texture coordinate 10 / 40 =
    // 0.25.
    void UseBorderedSprite() {
        image->SetSprite(Sprite::Create(texture, Rect(0, 0, 40, 40), {0.5f, 0.5f}, 100.0f, Vector4(10.0f)));
        image->SetType(Image::Type::Sliced);
    }

    std::shared_ptr<Texture2D> texture;
    Image* image = nullptr;
};

TEST_F(ImageMeshTest, SlicedKeepsTheBordersAndStretchesTheMiddle) {
    UseBorderedSprite();
    const UIMesh& mesh = image->mesh();
    ASSERT_EQ(mesh.quadCount(), 9);
    // The first cell is the bottom-left corner: 10 units square, its texture the sprite's corner.
    EXPECT_EQ(Vector2(mesh.vertices()[0].position), Vector2(-50, -25));
    EXPECT_EQ(Vector2(mesh.vertices()[2].position), Vector2(-40, -15));
    EXPECT_NEAR(mesh.vertices()[2].uv.x, 0.25f, 1e-6f);
    EXPECT_NEAR(MeshArea(mesh), 100.0f * 50.0f, 1e-2f);

    // The centre cell is (100 - 20) x (50 - 20) = 80 x 30; dropping it leaves 8 of the 9 quads.
    image->SetFillCenter(false);
    EXPECT_EQ(image->mesh().quadCount(), 8);
    EXPECT_NEAR(MeshArea(image->mesh()), 100.0f * 50.0f - 80.0f * 30.0f, 1e-2f);
}

TEST_F(ImageMeshTest, BordersWiderThanTheRectShrinkInProportion) {
    UseBorderedSprite();
    // Two borders of 10 do not fit into 16, so they shrink by 16 / 20 to 8 each and meet at x = 0.
    // The height still has room, so the vertical borders stay at 10 and the corner cell ends at
    // -25 + 10 = -15. Three rows of two columns remain.
    image->rectTransform()->SetSizeDelta({16, 50});
    const UIMesh& mesh = image->mesh();
    EXPECT_EQ(mesh.quadCount(), 6) << "the middle column collapses";
    EXPECT_NEAR(MeshArea(mesh), 16.0f * 50.0f, 1e-2f);
    EXPECT_EQ(Vector2(mesh.vertices()[2].position), Vector2(0, -15)) << "each border gets half the width";
}

// The origin is a plain int because its meaning depends on the method: left or right for
// horizontal fills, bottom or top for vertical ones.
struct LinearFillCase {
    const char* name;
    Image::FillMethod method;
    int origin;
    float amount;
    Rect expected;  // local rect drawn (the image is 100 x 50 around its centre)
};

class LinearFillTest : public ImageMeshTest, public ::testing::WithParamInterface<LinearFillCase> {};

TEST_P(LinearFillTest, FillsFromTheOrigin) {
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(GetParam().method);
    image->SetFillOrigin(GetParam().origin);
    image->SetFillAmount(GetParam().amount);
    const UIMesh& mesh = image->mesh();
    ASSERT_EQ(mesh.quadCount(), 1);
    // Vertex 0 is the quad's lower-left corner and vertex 2 the upper-right, so the two fix the
    // whole rect.
    EXPECT_EQ(Vector2(mesh.vertices()[0].position), GetParam().expected.min());
    EXPECT_EQ(Vector2(mesh.vertices()[2].position), GetParam().expected.max());
}

// For Top, 0.2 of the 50 height is 10, so the strip starts at 25 - 10 = 15. For Right, a quarter
// of 100 leaves 25 to 50.
INSTANTIATE_TEST_SUITE_P(
    Cases, LinearFillTest,
    ::testing::Values(
        LinearFillCase{"Left", Image::FillMethod::Horizontal, Image::Left, 0.25f, {-50, -25, 25, 50}},
        LinearFillCase{"Right", Image::FillMethod::Horizontal, Image::Right, 0.25f, {25, -25, 25, 50}},
        LinearFillCase{"Bottom", Image::FillMethod::Vertical, Image::Bottom, 0.5f, {-50, -25, 100, 25}},
        LinearFillCase{"Top", Image::FillMethod::Vertical, Image::Top, 0.2f, {-50, 15, 100, 10}}),
    [](const auto& param) { return std::string(param.param.name); });

// A tiny amount is stored but yields an empty mesh, while out-of-range amounts are corrected in
// the setter itself.
TEST_F(ImageMeshTest, FillsBelowOneThousandthDrawNothingAndAmountsAreClamped) {
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Horizontal);
    image->SetFillAmount(0.0005f);
    EXPECT_TRUE(image->mesh().empty());
    image->SetFillAmount(-3.0f);
    EXPECT_EQ(image->fillAmount(), 0.0f);
    image->SetFillAmount(7.0f);
    EXPECT_EQ(image->fillAmount(), 1.0f);
}

// One image is reused throughout, so a setting stays in force until a later block changes it.
// Origin 0 is reread by each method: the bottom for Radial360, the bottom-left corner for
// Radial90, the bottom edge for Radial180.
TEST_F(ImageMeshTest, RadialFillsSweepRoundTheirOrigin) {
    image->rectTransform()->SetSizeDelta({100, 100});
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Radial360);
    image->SetFillOrigin(0);  // bottom
    image->SetFillAmount(0.5f);
    EXPECT_NEAR(MeshArea(image->mesh()), 5000.0f, 1e-1f);
    for (const GeometryVertex& vertex : image->mesh().vertices()) {
        EXPECT_LE(vertex.position.x, 1e-4f) << "clockwise from the bottom covers the left half";
    }

    image->SetFillClockwise(false);
    image->SetFillAmount(0.125f);
    // An eighth of a turn on a square is half of one quadrant: 10000 / 8 = 1250.
    EXPECT_NEAR(MeshArea(image->mesh()), 100.0f * 100.0f / 8.0f, 1e-1f);

    // A quarter sweep round the bottom-left corner, half filled clockwise: the triangle above the diagonal.
    image->SetFillMethod(Image::FillMethod::Radial90);
    image->SetFillClockwise(true);
    image->SetFillAmount(0.5f);
    EXPECT_NEAR(MeshArea(image->mesh()), 5000.0f, 1e-1f);
    for (const GeometryVertex& vertex : image->mesh().vertices()) {
        EXPECT_GE(vertex.position.y + 1e-3f, vertex.position.x);
    }

    image->SetFillMethod(Image::FillMethod::Radial180);
    image->SetFillOrigin(0);
    image->SetFillAmount(0.5f);
    EXPECT_NEAR(MeshArea(image->mesh()), 5000.0f, 1e-1f) << "half of a half circle round the bottom edge";
}

TEST_F(ImageMeshTest, PreserveAspectFitsTheSpriteInsideTheRect) {
    image->rectTransform()->SetSizeDelta({100, 100});
    // The sprite is 2:1, so width is the limit: 100 wide makes it 50 high, centred in the square.
    image->SetSprite(Sprite::Create(std::make_shared<Texture2D>(200, 100)));
    image->SetPreserveAspect(true);
    const UIMesh& mesh = image->mesh();
    EXPECT_EQ(Vector2(mesh.vertices()[0].position), Vector2(-50, -25));
    EXPECT_EQ(Vector2(mesh.vertices()[2].position), Vector2(50, 25));
}

TEST_F(ImageMeshTest, TheMeshCarriesTheColourAndFollowsRectChanges) {
    image->SetColor(Color(1.0f, 0.0f, 0.0f, 0.5f));
    // Half alpha is 127.5 in bytes and rounds up to 128.
    EXPECT_EQ(image->mesh().vertices()[0].color, Color32(255, 0, 0, 128));
    image->rectTransform()->SetSizeDelta({10, 10});
    EXPECT_EQ(Vector2(image->mesh().vertices()[0].position), Vector2(-5, -5));
}

TEST_F(ImageMeshTest, AlphaHitTestLetsTransparentPixelsThrough) {
    auto holed = std::make_shared<Texture2D>(2, 1);
    // Just the left of the two pixels is made transparent; the right one keeps the texture's
    // initial value, which has to pass the threshold.
    holed->SetPixel(0, 0, Color32(255, 255, 255, 0));
    image->SetSprite(Sprite::Create(holed));
    image->alphaHitTestMinimumThreshold = 0.5f;
    Refresh();
    // The image spans x 590 to 690 on screen, so 610 reads the left pixel and 670 the right.
    EXPECT_FALSE(image->Raycast({610, 360}, nullptr)) << "left half is transparent";
    EXPECT_TRUE(image->Raycast({670, 360}, nullptr));
}

}  // namespace
}  // namespace Engine

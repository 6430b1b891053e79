/*
 * Checks the mesh of a nine-sliced image that is drawn up to a fill amount. The mesh is turned
 * into sorted strings, one for each quad, and compared with lists worked out from the grid of the
 * fixture's 100 x 20 bar. A table pins exact shapes, a sweep over directions and amounts checks
 * the upper limit, and the remaining tests cover texture coordinates, sprites without borders,
 * clamping and the tween. The setters change one shared image, and the mesh is read after them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "UIWorld.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/util/Format.h"
#include "presentation/ui/SlicedFilledImage.h"
#include "presentation/ui/SlicedFilledImageExtensions.h"

namespace Lumaris {
namespace {

using Direction = SlicedFilledImage::FillDirection;
using Engine::Vector2;

// A coordinate to three decimals, with no negative zero.
std::string Num(float value) {
    char text[32];
    // Rounding a small negative value can give -0, which would print as "-0"; adding 0.0f makes it
    // plain 0. The %g format drops trailing zeros, so 7.5 and 10 read as they do in the tables.
    std::snprintf(text, sizeof(text), "%g", std::round(value * 1000.0f) / 1000.0f + 0.0f);
    return text;
}

// Quads as "x0-x1,y0-y1" in the image's local space, sorted.
std::vector<std::string> Quads(const Engine::UIMesh& mesh, bool withUV = false) {
    std::vector<std::string> quads;
    const auto& vertices = mesh.vertices();
    // Four vertices in a row form a quad, and the first and third are its opposite corners. An
    // incomplete group at the end is passed over.
    for (std::size_t i = 0; i + 3 < vertices.size(); i += 4) {
        const auto& min = vertices[i];
        const auto& max = vertices[i + 2];
        std::string quad = Engine::Format("{0}-{1},{2}-{3}", Num(min.position.x), Num(max.position.x),
                                          Num(min.position.y), Num(max.position.y));
        if (withUV) {
            quad += Engine::Format(" uv {0}-{1},{2}-{3}", Num(min.uv.x), Num(max.uv.x), Num(min.uv.y),
                                   Num(max.uv.y));
        }
        quads.push_back(quad);
    }
    // The order is that of text, not of numbers. It makes the comparison independent of the
    // drawing order, while a doubled quad still shows up as a difference.
    std::sort(quads.begin(), quads.end());
    return quads;
}

// Puts the handwritten lists into the same text order as Quads, so the tables can list cells in
// whatever order reads best.
std::vector<std::string> Sorted(std::vector<std::string> quads) {
    std::sort(quads.begin(), quads.end());
    return quads;
}

// A 100 x 20 bar from (0, 0) with a 40 x 40 pixel sprite whose borders are 10 (left, right) and 5
// (bottom, top) pixels, one pixel per unit: the grid lines are x 0, 10, 90, 100 and y 0, 5, 15, 20.
class SlicedFilledImageTest : public UIWorld {
protected:
    SlicedFilledImageTest() {
        Engine::RectTransform* rect = Engine::RectTransform::Create("Bar", root);
        rect->SetAnchors(Vector2(0.0f), Vector2(0.0f));
        // With the pivot in the lower left corner, local coordinates start at (0, 0) and match the
        // numbers in the tables.
        rect->SetPivot(Vector2(0.0f));
        rect->SetSizeDelta(Vector2(100.0f, 20.0f));
        image = rect->gameObject()->AddComponent<SlicedFilledImage>();
        auto texture = std::make_shared<Engine::Texture2D>(40, 40);
        image->SetSprite(Engine::Sprite::Create(texture, Engine::Rect(0.0f, 0.0f, 40.0f, 40.0f),
                                                Vector2(0.5f), 100.0f,
                                                Engine::Vector4(10.0f, 5.0f, 10.0f, 5.0f)));
    }

    SlicedFilledImage* image = nullptr;
};

struct MeshCase {
    const char* name;
    Direction direction;
    // Share of the bar's full length along the direction: 0.5 is 50 units sideways but 10 units
    // upwards.
    float fill;
    // When set, the end border moves with the fill instead of being cut off: at half fill it sits
    // at 40-50 and the middle shrinks to 10-40. If the filled length is shorter than both borders
    // they share it, so 15 units become two caps of 7.5.
    bool preserveBorder;
    // When false, the middle cell 10-90,5-15 is left out and the other eight remain.
    bool fillCenter;
    std::vector<std::string> quads;
};

const MeshCase kMeshCases[] = {
    {"full draws every cell whole",
     Direction::Right,
     1.0f,
     false,
     true,
     {"0-10,0-5", "0-10,5-15", "0-10,15-20", "10-90,0-5", "10-90,5-15", "10-90,15-20", "90-100,0-5",
      "90-100,5-15", "90-100,15-20"}},
    {"below a thousandth draws nothing", Direction::Right, 0.0005f, false, true, {}},
    {"inside the left border: its left halves",
     Direction::Right,
     0.05f,
     false,
     true,
     {"0-5,0-5", "0-5,5-15", "0-5,15-20"}},
    {"right, half",
     Direction::Right,
     0.5f,
     false,
     true,
     {"0-10,0-5", "0-10,5-15", "0-10,15-20", "10-50,0-5", "10-50,5-15", "10-50,15-20"}},
    {"left, half",
     Direction::Left,
     0.5f,
     false,
     true,
     {"90-100,0-5", "90-100,5-15", "90-100,15-20", "50-90,0-5", "50-90,5-15", "50-90,15-20"}},
    {"up, half",
     Direction::Up,
     0.5f,
     false,
     true,
     {"0-10,0-5", "10-90,0-5", "90-100,0-5", "0-10,5-10", "10-90,5-10", "90-100,5-10"}},
    {"down, half",
     Direction::Down,
     0.5f,
     false,
     true,
     {"0-10,15-20", "10-90,15-20", "90-100,15-20", "0-10,10-15", "10-90,10-15", "90-100,10-15"}},
    {"no centre",
     Direction::Right,
     1.0f,
     false,
     false,
     {"0-10,0-5", "0-10,5-15", "0-10,15-20", "10-90,0-5", "10-90,15-20", "90-100,0-5", "90-100,5-15",
      "90-100,15-20"}},
    {"preserved borders over the filled half",
     Direction::Right,
     0.5f,
     true,
     true,
     {"0-10,0-5", "0-10,5-15", "0-10,15-20", "10-40,0-5", "10-40,5-15", "10-40,15-20", "40-50,0-5",
      "40-50,5-15", "40-50,15-20"}},
    {"preserved borders, span shorter than both: end caps squeezed back to back",
     Direction::Right,
     0.15f,
     true,
     true,
     {"0-7.5,0-5", "0-7.5,5-15", "0-7.5,15-20", "7.5-15,0-5", "7.5-15,5-15", "7.5-15,15-20"}},
    {"preserved borders from the left edge",
     Direction::Left,
     0.15f,
     true,
     true,
     {"92.5-100,0-5", "92.5-100,5-15", "92.5-100,15-20", "85-92.5,0-5", "85-92.5,5-15", "85-92.5,15-20"}},
    {"preserved borders, a sliver",
     Direction::Right,
     0.05f,
     true,
     true,
     {"0-2.5,0-5", "0-2.5,5-15", "0-2.5,15-20", "2.5-5,0-5", "2.5-5,5-15", "2.5-5,15-20"}},
};

TEST_F(SlicedFilledImageTest, MeshTable) {
    for (const MeshCase& c : kMeshCases) {
        // The image is reused, so all four properties are set for each case and nothing carries
        // over from the one before.
        image->SetFillDirection(c.direction);
        image->SetFillAmount(c.fill);
        image->SetPreserveBorder(c.preserveBorder);
        image->SetFillCenter(c.fillCenter);
        EXPECT_EQ(Quads(image->mesh()), Sorted(c.quads)) << c.name;
    }
}

TEST_F(SlicedFilledImageTest, NoFillDrawsPastItsValue) {
    for (const bool preserveBorder : {false, true}) {
        image->SetPreserveBorder(preserveBorder);
        for (const Direction direction :
             {Direction::Right, Direction::Left, Direction::Up, Direction::Down}) {
            image->SetFillDirection(direction);
            const bool vertical = direction == Direction::Up || direction == Direction::Down;
            // Right and Up grow from the low end. For Left and Down the distance is taken from the
            // far end, so that one limit serves all directions.
            const bool fromLow = direction == Direction::Right || direction == Direction::Up;
            const float length = vertical ? 20.0f : 100.0f;
            // The amounts lie around the point where the two borders just fit: 0.2 of the width is
            // 20 units, exactly 10 + 10, and 0.19 falls just short. For the height that point is
            // 0.5, as 10 units are 5 + 5.
            for (const float fill : {0.01f, 0.05f, 0.1f, 0.19f, 0.2f, 0.5f, 1.0f}) {
                image->SetFillAmount(fill);
                float drawn = 0.0f;
                for (const auto& vertex : image->mesh().vertices()) {
                    const float along = vertical ? vertex.position.y : vertex.position.x;
                    drawn = std::max(drawn, fromLow ? along : length - along);
                }
                // This is an upper limit with a little room for rounding; the exact shapes are
                // left to MeshTable.
                EXPECT_LE(drawn, fill * length + 1e-4f)
                    << preserveBorder << " " << static_cast<int>(direction) << " " << fill;
            }
        }
    }
}

TEST_F(SlicedFilledImageTest, FillCutsTextureCoordinatesByTheSameFraction) {
    // 5 units are half of the left border. The border is 10 of 40 pixels, or 0.25 of the texture,
    // so the cut falls at 0.125. The rows keep their full range, split at 5 / 40 and 35 / 40.
    image->SetFillAmount(0.05f);
    EXPECT_EQ(Quads(image->mesh(), true),
              Sorted({"0-5,0-5 uv 0-0.125,0-0.125", "0-5,5-15 uv 0-0.125,0.125-0.875",
                      "0-5,15-20 uv 0-0.125,0.875-1"}));
}

TEST_F(SlicedFilledImageTest, WithoutBordersOneQuadIsFilled) {
    image->SetSprite(Engine::Sprite::Create(std::make_shared<Engine::Texture2D>(8, 8)));
    image->SetFillDirection(Direction::Left);
    image->SetFillAmount(0.25f);
    // Filling from the right keeps the last quarter of both the position and the texture.
    EXPECT_EQ(Quads(image->mesh(), true), std::vector<std::string>{"75-100,0-20 uv 0.75-1,0-1"});
}

TEST_F(SlicedFilledImageTest, FillIsClampedAndTweened) {
    image->SetFillAmount(-2.0f);
    EXPECT_EQ(image->fillAmount(), 0.0f);
    image->SetFillAmount(3.0f);
    EXPECT_EQ(image->fillAmount(), 1.0f);
    // The tween starts from the clamped 1, so two of its four frames bring it to 0.5.
    SlicedFilledImageExtensions::DOFillAmount(image, 0.0f, 1.0f);
    Step(2);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.5f);
    Step(2);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.0f);
    EXPECT_TRUE(image->mesh().empty());
}

}  // namespace
}  // namespace Lumaris

/*
 * Checks how a Text component places, wraps and measures its string, and how inline sprites split
 * its mesh. The fixture's label is 300x100 with font size 20. Tests change a setter and read
 * mesh() or layout() straight away, with no Refresh between; only the fitter test needs Refresh,
 * because there the canvas update resizes the rect.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

class TextTest : public UiFixture {
protected:
    TextTest() {
        RectTransform* rect = RectTransform::Create("Label", root);
        rect->SetSizeDelta({300, 100});
        text = rect->gameObject()->AddComponent<Text>();
        text->SetFontSize(20);
    }
    Text* text = nullptr;
};

TEST_F(TextTest, LaysOutInsideTheRectWithItsAlignment) {
    text->SetText("Play");
    text->SetAlignment(TextAnchor::UpperLeft);
    // Mesh positions are relative to the middle of the rect, so x runs from -150 to 150. The
    // tolerance of 3 leaves room for the space between a glyph's quad and its ink or origin.
    const float left = text->mesh().vertices()[0].position.x;
    EXPECT_NEAR(left, -150.0f, 3.0f) << "starts at the rect's left edge";
    const Font& font = *text->font();
    // Baselines are measured upwards from the rect's bottom edge, unlike the mesh positions: the
    // top is 100, and the first baseline lies one ascent below it.
    EXPECT_NEAR(text->layout().lines[0].baseline, 100.0f - font.Ascent(20.0f), 1e-3f) << "below the top edge";

    text->SetAlignment(TextAnchor::LowerRight);
    const TextLine& line = text->layout().lines[0];
    // Descent is negative below the baseline, so negating it lifts the last line just enough for
    // its descenders to rest on the bottom edge at 0.
    EXPECT_NEAR(line.baseline, -font.Descent(20.0f), 1e-3f);
    float right = -1e9f;
    for (const GeometryVertex& vertex : text->mesh().vertices()) {
        right = std::max(right, vertex.position.x);
    }
    EXPECT_NEAR(right, 150.0f, 3.0f) << "ends at the rect's right edge";
}

TEST_F(TextTest, WrapsToTheRectWidthAndOverflowsWhenAskedTo) {
    text->rectTransform()->SetSizeDelta({80, 300});
    text->SetText("one two three four");
    EXPECT_GT(text->layout().lines.size(), 1u);
    for (const TextLine& line : text->layout().lines) {
        EXPECT_LE(line.width, 80.0f);
    }
    // Only the overflow mode changes, so falling back to one line shows that the earlier breaks
    // came from the width of 80 and not from the string.
    text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    EXPECT_EQ(text->layout().lines.size(), 1u);
}

TEST_F(TextTest, SpriteTagsDrawFromTheSpritesTexture) {
    auto texture = std::make_shared<Texture2D>(32, 32);
    auto coin = Sprite::Create(texture);
    coin->SetName("ui-test-coin");
    // The tag finds the sprite by name, so the atlas has to hold it before the text is laid out.
    SpriteAtlas::Add(coin);
    text->SetText("100 <sprite name=ui-test-coin>");
    const UIMesh& mesh = text->mesh();
    // The tag itself is left out of the visible text, while the space before it stays.
    EXPECT_EQ(text->layout().visibleText, U"100 ");
    ASSERT_EQ(mesh.sections().size(), 2u) << "the digits, then the sprite";
    EXPECT_EQ(mesh.sections()[1].texture, texture.get());
    // Two triangles, one quad for the one sprite.
    EXPECT_EQ(mesh.sections()[1].indexCount, 6u);
}

TEST_F(TextTest, AFitterSizesTheRectToThePreferredSize) {
    auto* fitter = text->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    text->SetText("Level 12\nComplete");
    Refresh();
    // Measures the same string independently of the component. Font and size must match the
    // label's, or the two sizes would differ for reasons unrelated to the fitter.
    const Vector2 preferred = TextLayout::PreferredSize("Level 12\nComplete", [&] {
        TextSettings settings;
        settings.font = text->font();
        settings.fontSize = 20.0f;
        return settings;
    }());
    EXPECT_NEAR(text->rectTransform()->rect().width, preferred.x, 1e-3f);
    EXPECT_NEAR(text->rectTransform()->rect().height, preferred.y, 1e-3f);
}

}  // namespace
}  // namespace Engine

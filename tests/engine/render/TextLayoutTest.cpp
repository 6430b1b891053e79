/*
 * Checks how TextLayout::Layout breaks, places, sizes and tints text. The fixture holds one
 * TextSettings and one TextLayoutResult: a test edits settings_, calls Layout and reads result_.
 * Settings persist between calls within a test, while each test starts with a new fixture. Several
 * expected sizes are computed from the font's own metrics, so they follow the font instead of
 * being fixed numbers.
 */
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture2D.h"

namespace Engine {
namespace {

class TextLayoutTest : public ::testing::Test {
protected:
    TextLayoutTest() {
        settings_.font = Font::Get(FontStyle::Normal);
        settings_.boldFont = Font::Get(FontStyle::Bold);
        settings_.fontSize = 20.0f;
    }

    // Returns a reference to the shared result_, which the next call fills again. Copy out any
    // value that must outlast another layout.
    const TextLayoutResult& Layout(const std::string& text) {
        TextLayout::Layout(text, settings_, result_);
        return result_;
    }

    // Rebuilds a line from its range of quads. Spaces produce no quad, so "one two" reads back as
    // "onetwo". A line number out of range throws through at().
    std::u32string LineText(std::size_t line) const {
        std::u32string text;
        const TextLine& info = result_.lines.at(line);
        for (std::size_t i = info.firstQuad; i < info.firstQuad + info.quadCount; ++i) {
            text.push_back(result_.quads[i].codepoint);
        }
        return text;
    }

    TextSettings settings_;
    TextLayoutResult result_;
};

TEST_F(TextLayoutTest, WrapsAtSpacesAndBreaksWordsLongerThanALine) {
    // Five capital Ms: "one two" fits, "one two three" and "three four" do not.
    const float width = Font::Get()->Advance(U'M', 20.0f) * 5.0f;
    // The height of 500 leaves ample room, so only the width limits the layout.
    settings_.size = {width, 500.0f};
    Layout("one two three four");
    ASSERT_EQ(result_.lines.size(), 3u);
    EXPECT_EQ(LineText(0), U"onetwo");
    EXPECT_EQ(LineText(1), U"three");
    EXPECT_EQ(LineText(2), U"four");
    for (const TextLine& line : result_.lines) {
        EXPECT_LE(line.width, width);
    }

    Layout("MMMMMMMMMMMMMMMMMM");
    // Three lines take 15 of the 18 letters and the fourth takes the remaining 3.
    EXPECT_EQ(result_.lines.size(), 4u) << "18 Ms at 5 per line";
    EXPECT_EQ(LineText(0).size(), 5u);
}

TEST_F(TextLayoutTest, OverflowKeepsLinesWholeAndNewlinesStillBreak) {
    // The box is far narrower than the text; with overflow on, only the newline may start a new
    // line.
    settings_.size = {10.0f, 500.0f};
    settings_.horizontalOverflow = HorizontalWrapMode::Overflow;
    Layout("a long line\nsecond");
    ASSERT_EQ(result_.lines.size(), 2u);
    EXPECT_GT(result_.lines[0].width, 10.0f);
}

// Both fractions say how much of the box's free space lies before the block, from the left and
// from the top.
struct AlignmentCase {
    TextAnchor anchor;
    float across;  // 0 left, 0.5 centre, 1 right
    float down;    // 0 top, 0.5 middle, 1 bottom
};

class TextAlignmentTest : public TextLayoutTest, public ::testing::WithParamInterface<AlignmentCase> {};

TEST_P(TextAlignmentTest, PlacesTheBlockInTheBox) {
    settings_.size = {300.0f, 200.0f};
    settings_.alignment = GetParam().anchor;
    Layout("Hello");
    ASSERT_EQ(result_.lines.size(), 1u);
    const Font& font = *settings_.font;
    const float left = (300.0f - result_.lines[0].width) * GetParam().across;
    EXPECT_NEAR(result_.quads.front().min.x, left + 1.0f, 2.5f) << "first glyph starts at the line's start";
    // Descent is measured below the baseline as a negative value, so subtracting it adds to the
    // height.
    const float height = font.Ascent(20.0f) - font.Descent(20.0f);
    // Y grows upward and the box's top is at 200. With down = 1 the block's top equals its own
    // height, so it rests on the bottom edge; the baseline lies one ascent below the top.
    const float top = 200.0f - (200.0f - height) * GetParam().down;
    EXPECT_NEAR(result_.lines[0].baseline, top - font.Ascent(20.0f), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Anchors, TextAlignmentTest,
                         ::testing::Values(AlignmentCase{TextAnchor::UpperLeft, 0.0f, 0.0f},
                                           AlignmentCase{TextAnchor::MiddleCenter, 0.5f, 0.5f},
                                           AlignmentCase{TextAnchor::LowerRight, 1.0f, 1.0f},
                                           AlignmentCase{TextAnchor::UpperRight, 1.0f, 0.0f}));

TEST_F(TextLayoutTest, TruncateDropsLinesThatDoNotFit) {
    const float lineHeight = Font::Get()->LineHeight(20.0f);
    // Room for one and a half lines: the first fits and the second does not. lineCount still
    // reports all three, while lines holds only those kept.
    settings_.size = {1000.0f, lineHeight * 1.5f};
    Layout("one\ntwo\nthree");
    EXPECT_EQ(result_.lineCount, 3);
    EXPECT_EQ(result_.lines.size(), 1u);
    settings_.verticalOverflow = VerticalWrapMode::Overflow;
    Layout("one\ntwo\nthree");
    EXPECT_EQ(result_.lines.size(), 3u);
    // The first line needs ascent minus descent, and each of the two further lines adds one line
    // height.
    EXPECT_NEAR(result_.preferredSize.y, Font::Get()->Ascent(20) - Font::Get()->Descent(20) + 2 * lineHeight,
                1e-3f);
}

TEST_F(TextLayoutTest, KerningTightensPairsThatNeedIt) {
    const Font& font = *Font::Get();
    EXPECT_LT(font.Kerning(U'A', U'V', 20.0f), 0.0f);
    settings_.size = {1000.0f, 100.0f};
    Layout("AV");
    // Saved as a number and compared with the plain advances of both letters; kerning must make
    // the pair narrower than their sum.
    const float kerned = result_.lines[0].width;
    EXPECT_LT(kerned, font.Advance(U'A', 20.0f) + font.Advance(U'V', 20.0f));
}

TEST_F(TextLayoutTest, SpriteTagsDrawInlineAtTheLineHeightAndColourTagsTint) {
    auto texture = std::make_shared<Texture2D>(64, 32);
    auto sprite = Sprite::Create(texture, Rect(0, 0, 64, 32));
    // The sprite tag in the text below finds the sprite by this name.
    sprite->SetName("coin-test");
    SpriteAtlas::Add(sprite);
    settings_.size = {1000.0f, 100.0f};
    settings_.color = Color(1.0f, 1.0f, 1.0f, 0.5f);
    Layout("x<sprite name=coin-test>y <color=#FF0000>r</color> <sprite name=\"missing\">");

    // Tags and sprites leave no visible characters, but the spaces remain. The four quads are x,
    // the icon, y and r: spaces and the missing sprite add none.
    EXPECT_EQ(result_.visibleText, U"xy r ");
    ASSERT_EQ(result_.quads.size(), 4u);
    const TextQuad& icon = result_.quads[1];
    EXPECT_EQ(icon.codepoint, 0u);
    EXPECT_EQ(icon.texture, texture.get());
    const Font& font = *settings_.font;
    const float height = font.Ascent(20.0f) - font.Descent(20.0f);
    EXPECT_NEAR(icon.max.y - icon.min.y, height, 1e-3f);
    // The sprite is 64 by 32, so at line height it is twice as wide as it is tall.
    EXPECT_NEAR(icon.max.x - icon.min.x, height * 2.0f, 1e-3f) << "keeps the sprite's aspect";
    EXPECT_GE(result_.quads[2].min.x, icon.max.x - 1.0f) << "the next letter follows the sprite";
    // The tag gives only red, green and blue; alpha comes from settings_.color, where 0.5 * 255
    // rounds to 128. The icon fades by the same alpha.
    EXPECT_EQ(result_.quads[3].color, Color32(255, 0, 0, 128));
    EXPECT_EQ(icon.color.a, 128);
}

TEST_F(TextLayoutTest, UnknownTagsStayAsTextAndRichTextCanBeOff) {
    settings_.size = {1000.0f, 100.0f};
    Layout("<i>a</i>");
    EXPECT_EQ(result_.visibleText, U"<i>a</i>");
    // With rich text off, the markup is copied into the visible text unchanged.
    settings_.richText = false;
    Layout("<b>a</b>");
    EXPECT_EQ(result_.visibleText, U"<b>a</b>");
}

TEST_F(TextLayoutTest, BestFitPicksTheLargestSizeThatFits) {
    // The search runs between the two limits and is not held back by the fixture's fontSize of 20,
    // since the expected answer is 30.
    settings_.bestFit = true;
    settings_.bestFitMinSize = 8;
    settings_.bestFitMaxSize = 60;
    // Room for one line only, so a larger size cannot fit by wrapping onto a second line.
    settings_.size = {Font::Get()->Advance(U'M', 30.0f) * 4.0f + 0.5f, Font::Get()->LineHeight(30.0f) * 1.5f};
    // The box is four Ms wide at size 30 plus 0.5 of slack, so 30 fits, while a larger whole size
    // would be too wide.
    Layout("MMMM");
    EXPECT_EQ(result_.fontSizeUsed, 30.0f);
    EXPECT_EQ(result_.lines.size(), 1u);
}

}  // namespace
}  // namespace Engine

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/math/Types.h"
#include "engine/reflect/EnumValues.h"
#include "engine/render/Font.h"

namespace Engine {

class Texture2D;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
IRONPACT_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
              LowerLeft, LowerCenter, LowerRight)
enum class HorizontalWrapMode { Wrap, Overflow };
IRONPACT_ENUM(HorizontalWrapMode, Wrap, Overflow)
enum class VerticalWrapMode { Truncate, Overflow };
IRONPACT_ENUM(VerticalWrapMode, Truncate, Overflow)

struct TextSettings {
    std::shared_ptr<Font> font;
    std::shared_ptr<Font> boldFont;  // for <b> and FontStyle::Bold
    float fontSize = 14.0f;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1.0f;
    bool richText = true;
    // Shrinks the size (whole steps from bestFitMaxSize down to bestFitMinSize) until the text fits.
    bool bestFit = false;
    int bestFitMinSize = 10;
    int bestFitMaxSize = 40;
    Color color = Color::white;
    Vector2 size{0.0f};       // the box laid out in; width 0 never wraps
    float pixelScale = 1.0f;  // screen pixels per layout unit (picks the glyph atlas)
};

// One drawn quad: a letter or an inline sprite, in box space (origin at the box's bottom-left, y up).
struct TextQuad {
    Vector2 min{0.0f};
    Vector2 max{0.0f};
    Rect uv;
    const Texture2D* texture = nullptr;
    Color32 color;
    char32_t codepoint = 0;  // 0 for a sprite
    int line = 0;
};

struct TextLine {
    float width = 0.0f;
    float baseline = 0.0f;  // y in box space
    std::size_t firstQuad = 0;
    std::size_t quadCount = 0;
};

struct TextLayoutResult {
    std::vector<TextQuad> quads;
    std::vector<TextLine> lines;  // the lines shown
    int lineCount = 0;            // every line, shown or truncated
    float fontSizeUsed = 0.0f;
    Vector2 preferredSize{0.0f};  // width unwrapped, height of every line
    // The visible characters (tags removed), for tests and accessibility.
    std::u32string visibleText;
};

// Lays out text in a box: UTF-8, '\n' line breaks, word wrapping, alignment, overflow, kerning, and
// when richText is on the tags <sprite name=X>, <color=#RRGGBB[AA]>...</color> and <b>...</b>.
// Unknown tags stay as text. Sprites come from SpriteAtlas and fill the line's height.
class TextLayout {
public:
    static void Layout(const std::string& text, const TextSettings& settings, TextLayoutResult& result);
    // The size the text wants: unwrapped width (or wrapped at `settings.size.x` when it is set and
    // wrapping is on) and the height of all its lines.
    static Vector2 PreferredSize(const std::string& text, const TextSettings& settings);
};

}  // namespace Engine

/*
 * Turns a UTF-8 string into positioned, textured quads in stages that feed one another. Parser
 * resolves tags into a flat list of items, Measure fills in their advances at size 1, ChooseSize
 * settles the font size, BreakLines cuts the list into index spans, and EmitLine places the quads
 * of the lines shown. Measure must run before the later stages, which all read the advances. As
 * those are independent of the size, trying another size only means dividing the box width by it.
 * Items borrow raw Font pointers from the settings, which must stay alive during the call.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/platform/Debug.h"
#include "engine/render/ShapeRasterizer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/util/Utf8.h"

namespace Engine {

namespace {

enum class ItemKind { Glyph, Space, Sprite, Newline };

// One laid-out unit of the text, measured at font size 1 (metrics scale linearly with the size).
struct Item {
    ItemKind kind = ItemKind::Glyph;
    char32_t codepoint = 0;
    const Font* font = nullptr;
    Color color;
    std::shared_ptr<Sprite> sprite;
    float advance = 0.0f;  // includes the kerning against the previous item
};

// Strips one pair of matching quotes. The length check keeps a lone quote character from counting
// as both ends; mismatched quotes stay.
std::string Unquote(std::string value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

void WarnMissingSprite(const std::string& name) {
    // Remembers reported names for the life of the process, so laying the same text out repeatedly
    // logs one warning per name.
    static std::set<std::string> warned;
    if (warned.insert(name).second) {
        Debug::LogWarning(Format("Text: there is no sprite named \"{0}\"", name));
    }
}

class Parser {
public:
    // Both stacks start with a base entry that closing tags cannot pop, so back() is valid
    // throughout parsing. Without a bold font, bold_ falls back to the regular one.
    explicit Parser(const TextSettings& settings) : settings_(settings) {
        regular_ = settings.fontStyle == FontStyle::Bold && settings.boldFont ? settings.boldFont.get()
                                                                              : settings.font.get();
        bold_ = settings.boldFont ? settings.boldFont.get() : regular_;
        colors_.push_back(settings.color);
        fonts_.push_back(regular_);
    }

    std::vector<Item> Parse(const std::string& text, std::u32string& visible) {
        std::vector<Item> items;
        std::size_t index = 0;
        while (index < text.size()) {
            // ApplyTag moves the index past a tag it accepts. When it refuses, the '<' is decoded
            // below as an ordinary character, which is how unknown tags stay visible.
            if (settings_.richText && text[index] == '<' && ApplyTag(text, index, items)) {
                continue;
            }
            const char32_t codepoint = Utf8::Decode(text, index);
            // Dropping '\r' makes "\r\n" count as one line break.
            if (codepoint == U'\r') {
                continue;
            }
            Item item;
            item.codepoint = codepoint == U'\t' ? U' ' : codepoint;
            item.kind = codepoint == U'\n'       ? ItemKind::Newline
                        : item.codepoint == U' ' ? ItemKind::Space
                                                 : ItemKind::Glyph;
            item.font = fonts_.back();
            item.color = colors_.back();
            items.push_back(item);
            // Newlines are recorded here too, but inline sprites are not, so positions in
            // `visible` and `items` drift apart after a sprite.
            visible.push_back(item.codepoint);
        }
        return items;
    }

private:
    // Applies a tag starting at `index`; false (index untouched) when it is not one we know.
    bool ApplyTag(const std::string& text, std::size_t& index, std::vector<Item>& items) {
        const std::size_t close = text.find('>', index);
        if (close == std::string::npos) {
            return false;
        }
        const std::string tag = text.substr(index + 1, close - index - 1);
        if (tag.rfind("sprite", 0) == 0) {
            const std::size_t equals = tag.find('=');
            if (equals == std::string::npos) {
                return false;
            }
            const std::string name = Unquote(tag.substr(equals + 1));
            Item item;
            item.kind = ItemKind::Sprite;
            item.sprite = SpriteAtlas::Find(name);
            // A sprite keeps its own colours and takes only the alpha of the surrounding text, so
            // it fades along with it.
            item.color = Color(1.0f, 1.0f, 1.0f, colors_.back().a);
            item.font = fonts_.back();
            if (item.sprite) {
                items.push_back(item);
            } else {
                // A missing sprite still consumes its tag: the text shows neither a picture nor
                // the raw markup.
                WarnMissingSprite(name);
            }
        } else if (tag.rfind("color=", 0) == 0) {
            try {
                const Color color = ShapeRasterizer::ParseColor(Unquote(tag.substr(6)));
                // The base alpha multiplies the tag's, so fading the whole text also fades
                // coloured parts: 0.5 in the tag over a base of 0.5 gives 0.25.
                colors_.push_back(Color(color.r, color.g, color.b, color.a * settings_.color.a));
            } catch (const std::exception&) {
                // A colour that does not parse leaves the index untouched, so the tag is shown as
                // text.
                return false;
            }
        } else if (tag == "/color" && colors_.size() > 1) {
            colors_.pop_back();
        } else if (tag == "b") {
            fonts_.push_back(bold_);
        } else if (tag == "/b" && fonts_.size() > 1) {
            fonts_.pop_back();
        } else {
            return false;
        }
        index = close + 1;
        return true;
    }

    const TextSettings& settings_;
    const Font* regular_ = nullptr;
    const Font* bold_ = nullptr;
    std::vector<Color> colors_;
    std::vector<const Font*> fonts_;
};

// Advances at size 1, with the kerning against the previous glyph of the same line and font.
void Measure(std::vector<Item>& items, const Font& lineFont) {
    // Descent is subtracted because it is negative below the baseline. A sprite fills this height
    // and keeps its aspect: 64 by 32 pixels at height 1.2 advances 2.4.
    const float spriteHeight = lineFont.Ascent(1.0f) - lineFont.Descent(1.0f);
    // Points into `items`, so the vector must not grow during the loop. Newlines and sprites reset
    // it, which stops kerning from reaching across them.
    const Item* previous = nullptr;
    for (Item& item : items) {
        if (item.kind == ItemKind::Newline) {
            previous = nullptr;
            continue;
        }
        if (item.kind == ItemKind::Sprite) {
            const Vector2 size = item.sprite->rect().size();
            item.advance = size.y > 0.0f ? spriteHeight * size.x / size.y : 0.0f;
            previous = nullptr;
            continue;
        }
        item.advance = item.font->Advance(item.codepoint, 1.0f);
        if (previous && previous->font == item.font) {
            item.advance += item.font->Kerning(previous->codepoint, item.codepoint, 1.0f);
        }
        previous = &item;
    }
}

struct LineSpan {
    std::size_t begin;
    std::size_t end;  // exclusive
    float width;      // at size 1, trailing spaces left out
};

// Leaves out trailing spaces so they do not shift centred or right-aligned lines; a span of
// nothing but spaces measures 0.
float SpanWidth(const std::vector<Item>& items, std::size_t begin, std::size_t end) {
    while (end > begin && items[end - 1].kind == ItemKind::Space) {
        --end;
    }
    float width = 0.0f;
    for (std::size_t i = begin; i < end; ++i) {
        width += items[i].advance;
    }
    return width;
}

// Greedy line breaking at spaces; a word longer than a line breaks between letters. `width` is at size 1;
// 0 or less never wraps.
std::vector<LineSpan> BreakLines(const std::vector<Item>& items, float width) {
    std::vector<LineSpan> lines;
    std::size_t start = 0;
    std::size_t lastSpace = std::string::npos;
    float x = 0.0f;
    // Closes the line [start, end) and begins the next at `next`. The two differ when a space or
    // newline is swallowed by the break. The remembered space is cleared because it belongs to the
    // finished line.
    const auto endLine = [&](std::size_t end, std::size_t next) {
        lines.push_back({start, end, SpanWidth(items, start, end)});
        start = next;
        lastSpace = std::string::npos;
    };
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        if (item.kind == ItemKind::Newline) {
            endLine(i, i + 1);
            x = 0.0f;
            continue;
        }
        // Spaces never force a break, so they may hang past the edge. Requiring i > start gives
        // each line at least one item even when that item alone is too wide, and the small
        // tolerance absorbs rounding.
        const bool overflows =
            width > 0.0f && item.kind != ItemKind::Space && i > start && x + item.advance > width + 1e-4f;
        if (overflows) {
            // With advances of 1 and width 4, "aa bb" overflows at the last b: the line [0, 2) is
            // closed, the space at 2 is dropped and the next line starts at 3.
            if (lastSpace != std::string::npos) {
                const std::size_t next = lastSpace + 1;
                endLine(lastSpace, next);
            } else {
                endLine(i, i);
            }
            // Items already passed since the new start now belong to this line, so their width is
            // counted again; in the "aa bb" case x becomes 1 before the last b is added.
            x = SpanWidth(items, start, i);
        }
        x += item.advance;
        if (item.kind == ItemKind::Space) {
            lastSpace = i;
        }
    }
    // Runs even with nothing left over, so empty text gives one empty line and a trailing newline
    // adds one.
    lines.push_back({start, items.size(), SpanWidth(items, start, items.size())});
    return lines;
}

struct VerticalMetrics {
    float ascent;
    float descent;
    float lineHeight;

    float Height(int lines) const {
        return lines > 0 ? ascent - descent + static_cast<float>(lines - 1) * lineHeight : 0.0f;
    }
    // Inverse of Height: with those metrics 45 fits three lines and 44 fits two. The tolerances
    // stop rounding from losing a line that fits exactly.
    int LinesThatFit(float height) const {
        if (height + 1e-3f < ascent - descent) {
            return 0;
        }
        return 1 + static_cast<int>(std::floor((height - (ascent - descent)) / lineHeight + 1e-3f));
    }
};

VerticalMetrics MetricsAt(const Font& font, float size, float lineSpacing) {
    return {font.Ascent(size), font.Descent(size), font.LineHeight(size) * lineSpacing};
}

bool Fits(const std::vector<Item>& items, const TextSettings& settings, const Font& font, float size) {
    const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
    // Advances are at size 1, so the box is scaled down instead of the text up. This needs a
    // positive size, which ChooseSize ensures by clamping its minimum to 1.
    const auto lines = BreakLines(items, wrap ? settings.size.x / size : 0.0f);
    const VerticalMetrics metrics = MetricsAt(font, size, settings.lineSpacing);
    if (metrics.Height(static_cast<int>(lines.size())) > settings.size.y + 1e-3f) {
        return false;
    }
    // Wrapping alone does not guarantee the width: overflow mode has no wrapping, and a single
    // item can be wider than the box.
    return std::all_of(lines.begin(), lines.end(),
                       [&](const LineSpan& line) { return line.width * size <= settings.size.x + 1e-3f; });
}

float ChooseSize(const std::vector<Item>& items, const TextSettings& settings, const Font& font) {
    if (!settings.bestFit) {
        return settings.fontSize;
    }
    int low = std::max(settings.bestFitMinSize, 1);
    int high = std::max(settings.bestFitMaxSize, low);
    if (Fits(items, settings, font, static_cast<float>(high))) {
        return static_cast<float>(high);
    }
    // Binary search in which `high` is known not to fit. For 10 to 40 with 17 the largest fitting
    // size, it tries 25, 17, 21, 19 and 18, then returns 17. If no tried size fits, the minimum is
    // returned although the text overflows.
    while (high - low > 1) {
        const int middle = (low + high) / 2;
        if (Fits(items, settings, font, static_cast<float>(middle))) {
            low = middle;
        } else {
            high = middle;
        }
    }
    return static_cast<float>(low);
}

// Share of the free width placed left of a line.
float HorizontalFactor(TextAnchor anchor) {
    switch (anchor) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter:
            return 0.5f;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return 1.0f;
        default:
            return 0.0f;
    }
}

// 1 for upper, 0.5 for middle, 0 for lower alignments.
float VerticalFactor(TextAnchor anchor) {
    switch (anchor) {
        case TextAnchor::MiddleLeft:
        case TextAnchor::MiddleCenter:
        case TextAnchor::MiddleRight:
            return 0.5f;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight:
            return 0.0f;
        default:
            return 1.0f;
    }
}

void EmitLine(const std::vector<Item>& items, const LineSpan& span, float size, const TextSettings& settings,
              const VerticalMetrics& metrics, TextLine& line, TextLayoutResult& result) {
    // A line of 60 in a box of 100 starts at 0, 20 or 40 for left, centre and right. A line wider
    // than the box gets a negative start unless left-aligned.
    float pen = (settings.size.x - line.width) * HorizontalFactor(settings.alignment);
    line.firstQuad = result.quads.size();
    // The caller appends the line only after this function returns, so the current count is this
    // line's index.
    const int lineIndex = static_cast<int>(result.lines.size());
    for (std::size_t i = span.begin; i < span.end; ++i) {
        const Item& item = items[i];
        if (item.kind == ItemKind::Sprite) {
            TextQuad quad;
            const float height = metrics.ascent - metrics.descent;
            // The sprite's bottom sits at the descent rather than on the baseline, so it covers
            // the same height as the letters.
            quad.min = {pen, line.baseline + metrics.descent};
            quad.max = {pen + item.advance * size, line.baseline + metrics.descent + height};
            quad.uv = item.sprite->uvRect();
            quad.texture = item.sprite->texture().get();
            quad.color = Color32(item.color);
            quad.line = lineIndex;
            result.quads.push_back(quad);
        } else if (item.kind == ItemKind::Glyph) {
            const Texture2D* texture = nullptr;
            const Font::Glyph glyph = item.font->GlyphFor(item.codepoint, size, settings.pixelScale, texture);
            // Recovers the kerning that Measure folded into the advance: 0.45 against a plain 0.5
            // at size 20 gives 9 - 10 = -1. The glyph shifts by it, while the pen moves by the
            // whole advance.
            const float kerning = item.advance * size - item.font->Advance(item.codepoint, size);
            if (glyph.visible) {
                TextQuad quad;
                quad.min = Vector2(pen + kerning, line.baseline) + glyph.min;
                quad.max = Vector2(pen + kerning, line.baseline) + glyph.max;
                quad.uv = glyph.uv;
                quad.texture = texture;
                quad.color = Color32(item.color);
                quad.codepoint = item.codepoint;
                quad.line = lineIndex;
                result.quads.push_back(quad);
            }
        }
        // Spaces and invisible glyphs emit no quad but still move the pen.
        pen += item.advance * size;
    }
    line.quadCount = result.quads.size() - line.firstQuad;
}

}  // namespace

void TextLayout::Layout(const std::string& text, const TextSettings& settings, TextLayoutResult& result) {
    result = {};
    const Font* font = settings.fontStyle == FontStyle::Bold && settings.boldFont ? settings.boldFont.get()
                                                                                  : settings.font.get();
    // Without a font the result stays empty, visible text included. Past this check every item has
    // a font, since the parser falls back to this same one.
    if (!font) {
        return;
    }
    std::vector<Item> items = Parser(settings).Parse(text, result.visibleText);
    Measure(items, *font);
    const float size = ChooseSize(items, settings, *font);
    result.fontSizeUsed = size;
    const VerticalMetrics metrics = MetricsAt(*font, size, settings.lineSpacing);
    const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
    // A size of zero would divide by zero, so it turns wrapping off instead.
    const auto lines = BreakLines(items, wrap && size > 0.0f ? settings.size.x / size : 0.0f);
    result.lineCount = static_cast<int>(lines.size());

    float unwrapped = 0.0f;
    // A second pass without wrapping breaks only at newlines. The preferred size therefore pairs
    // the unwrapped width with the height of the wrapped lines.
    for (const LineSpan& line : BreakLines(items, 0.0f)) {
        unwrapped = std::max(unwrapped, line.width * size);
    }
    result.preferredSize = {unwrapped, metrics.Height(result.lineCount)};

    int shown = result.lineCount;
    if (settings.verticalOverflow == VerticalWrapMode::Truncate) {
        shown = std::min(shown, metrics.LinesThatFit(settings.size.y));
    }
    const float textHeight = metrics.Height(shown);
    // Top edge of the text block, measured upwards from the bottom of the box: text 40 high in a
    // box of 100 gives 100, 70 or 40 for upper, middle and lower.
    const float top =
        settings.size.y - (settings.size.y - textHeight) * (1.0f - VerticalFactor(settings.alignment));
    for (int i = 0; i < shown; ++i) {
        TextLine line;
        line.width = lines[static_cast<std::size_t>(i)].width * size;
        line.baseline = top - metrics.ascent - static_cast<float>(i) * metrics.lineHeight;
        EmitLine(items, lines[static_cast<std::size_t>(i)], size, settings, metrics, line, result);
        result.lines.push_back(line);
    }
}

Vector2 TextLayout::PreferredSize(const std::string& text, const TextSettings& settings) {
    // Works on a copy with best fit off, so the answer is for the plain fontSize and does not
    // depend on the box height.
    TextSettings measuring = settings;
    measuring.verticalOverflow = VerticalWrapMode::Overflow;
    measuring.bestFit = false;
    TextLayoutResult result;
    Layout(text, measuring, result);
    return result.preferredSize;
}

}  // namespace Engine

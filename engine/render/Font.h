#pragma once

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Types.h"
#include "engine/reflect/EnumValues.h"

namespace Engine {

class Texture2D;

enum class FontStyle { Normal, Bold };
IRONPACT_ENUM(FontStyle, Normal, Bold)

// A TrueType font. Metrics come from the font's own units, so text lays out the same whatever its size
// on screen; glyph images come from atlases packed at a few pixel sizes, the one nearest above the size
// drawn, so text stays sharp without one atlas per size.
class Font {
public:
    // A glyph image: where it sits relative to the pen on the baseline (y up) and where it is in its atlas.
    struct Glyph {
        Vector2 min{0.0f};
        Vector2 max{0.0f};
        Rect uv;
        bool visible = false;
    };
    struct Atlas;

    // DejaVu Sans (or Bold) from the system's fonts-dejavu-core package; null with an error logged when
    // the file is missing.
    static std::shared_ptr<Font> Get(FontStyle style = FontStyle::Normal);
    // Null with an error logged when the file cannot be read or is not a font.
    static std::shared_ptr<Font> Load(const std::string& path);
    static const char* kSystemFolder;

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& name() const { return name_; }

    // Metrics for a font size (pixels per em), in pixels.
    float Ascent(float size) const { return ascent_ * Scale(size); }
    float Descent(float size) const { return descent_ * Scale(size); }  // negative: below the baseline
    float LineHeight(float size) const { return (ascent_ - descent_ + lineGap_) * Scale(size); }
    float Advance(char32_t codepoint, float size) const;
    float Kerning(char32_t left, char32_t right, float size) const;
    bool HasGlyph(char32_t codepoint) const;

    // The glyph image for drawing at `size` font pixels shown `pixelScale` times larger on screen;
    // sets `texture` to the atlas it lives in.
    Glyph GlyphFor(char32_t codepoint, float size, float pixelScale, const Texture2D*& texture) const;

private:
    Font() = default;
    float Scale(float size) const { return size * unitsToEm_; }
    const Atlas& AtlasFor(float pixelSize) const;
    bool PackAtlas(Atlas& atlas, int side, std::vector<unsigned char>& coverage) const;
    int GlyphIndex(char32_t codepoint) const;

    std::string name_;
    std::vector<unsigned char> data_;
    std::unique_ptr<struct FontInfo> info_;
    float unitsToEm_ = 0.0f;
    float ascent_ = 0.0f;
    float descent_ = 0.0f;
    float lineGap_ = 0.0f;
    mutable std::unordered_map<char32_t, int> glyphIndices_;
    mutable std::unordered_map<char32_t, float> advances_;
    mutable std::unordered_map<std::uint64_t, float> kerning_;
    mutable std::array<std::unique_ptr<Atlas>, 8> atlases_;
};

}  // namespace Engine

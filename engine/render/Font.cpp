/*
 * Loads TrueType files through stb_truetype and serves two things from them: metrics kept in font
 * units and scaled to a size, and glyph images cut from packed atlases. Load fills the file bytes,
 * the stb font info and the vertical metrics once. Later lookups fill mutable caches, so const
 * calls still write to the object. GlyphFor gets its texture from AtlasFor, which has PackAtlas
 * retry on growing squares until the glyphs fit and then keeps the atlas as long as the font.
 */
#include "engine/render/Font.h"

#include <stb/stb_rect_pack.h>
#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/platform/Debug.h"
#include "engine/render/Texture2D.h"

namespace Engine {

// Wraps the stb struct so that the header can hold it by pointer without including stb.
struct FontInfo {
    stbtt_fontinfo info;
};

namespace {

// Atlas pixel sizes; text is drawn from the smallest at or above its size on screen.
constexpr std::array<int, 8> kAtlasSizes = {12, 16, 24, 32, 48, 64, 96, 128};

// A run of count codepoints starting at first: {32, 95} covers 32 to 126. GlyphFor draws
// codepoints outside the table as '?', so '?' (63) must stay in it.
struct CodepointRange {
    int first;
    int count;
};
// Latin-1, typographic punctuation, a few symbols the game's texts use.
constexpr CodepointRange kRanges[] = {{32, 95},    {160, 96},   {0x2013, 2}, {0x2018, 8},
                                      {0x2022, 1}, {0x2026, 1}, {0x20AC, 1}, {0x2190, 4},
                                      {0x221E, 1}, {0x2605, 2}, {0x2713, 1}, {0x2715, 1}};

}  // namespace

// The glyph boxes keep stb's layout, in atlas pixels with y running down; GlyphFor flips them when
// reading.
struct Font::Atlas {
    int pixelSize = 0;
    std::shared_ptr<Texture2D> texture;
    std::unordered_map<char32_t, stbtt_packedchar> glyphs;
};

const char* Font::kSystemFolder = "/usr/share/fonts/truetype/dejavu";

// Defined here because the unique_ptr members need FontInfo and Atlas to be complete types, which
// the header only declares.
Font::~Font() = default;

// A style is loaded on first request and then shared. A failure is remembered too, so its error is
// logged once and later calls return null without touching the disk.
std::shared_ptr<Font> Font::Get(FontStyle style) {
    static std::shared_ptr<Font> fonts[2];
    static bool failed[2] = {false, false};
    const auto index = static_cast<std::size_t>(style);
    if (!fonts[index] && !failed[index]) {
        const char* file = style == FontStyle::Bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
        const std::filesystem::path path = std::filesystem::path(kSystemFolder) / file;
        if (!std::filesystem::exists(path)) {
            Debug::LogError(
                Format("Font {0} is missing: install the Debian package fonts-dejavu-core", path.string()));
            failed[index] = true;
            return nullptr;
        }
        fonts[index] = Load(path.string());
        failed[index] = !fonts[index];
    }
    return fonts[index];
}

std::shared_ptr<Font> Font::Load(const std::string& path) {
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        Debug::LogError(Format("Cannot read the font {0}", path));
        return nullptr;
    }
    // The constructor is private, which rules out make_shared.
    std::shared_ptr<Font> font(new Font());
    font->data_.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    font->info_ = std::make_unique<FontInfo>();
    // stb keeps pointing into data_ instead of copying it, so the bytes must not change or move
    // while info_ is in use. Index 0 picks the first font if the file is a collection.
    const int offset = stbtt_GetFontOffsetForIndex(font->data_.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&font->info_->info, font->data_.data(), offset)) {
        Debug::LogError(Format("{0} is not a TrueType font", path));
        return nullptr;
    }
    font->name_ = std::filesystem::path(path).stem().string();
    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
    stbtt_GetFontVMetrics(&font->info_->info, &ascent, &descent, &lineGap);
    font->ascent_ = static_cast<float>(ascent);
    font->descent_ = static_cast<float>(descent);
    font->lineGap_ = static_cast<float>(lineGap);
    // With 2048 units per em this is 1/2048, so an advance of 1024 units at size 16 becomes 8
    // pixels.
    font->unitsToEm_ = stbtt_ScaleForMappingEmToPixels(&font->info_->info, 1.0f);
    return font;
}

// A codepoint without a glyph yields 0, which is cached like a real index.
int Font::GlyphIndex(char32_t codepoint) const {
    const auto it = glyphIndices_.find(codepoint);
    if (it != glyphIndices_.end()) {
        return it->second;
    }
    const int index = stbtt_FindGlyphIndex(&info_->info, static_cast<int>(codepoint));
    glyphIndices_.emplace(codepoint, index);
    return index;
}

bool Font::HasGlyph(char32_t codepoint) const {
    return GlyphIndex(codepoint) != 0;
}

// The cache holds font units, not pixels, so one entry per codepoint serves all sizes.
float Font::Advance(char32_t codepoint, float size) const {
    auto it = advances_.find(codepoint);
    if (it == advances_.end()) {
        int advance = 0;
        int bearing = 0;
        stbtt_GetGlyphHMetrics(&info_->info, GlyphIndex(codepoint), &advance, &bearing);
        it = advances_.emplace(codepoint, static_cast<float>(advance)).first;
    }
    return it->second * Scale(size);
}

float Font::Kerning(char32_t left, char32_t right, float size) const {
    // The left codepoint fills the high 32 bits and the right one the low 32, so "AV" and "VA" get
    // different keys.
    const std::uint64_t key = (static_cast<std::uint64_t>(left) << 32) | right;
    auto it = kerning_.find(key);
    if (it == kerning_.end()) {
        const int units = stbtt_GetGlyphKernAdvance(&info_->info, GlyphIndex(left), GlyphIndex(right));
        it = kerning_.emplace(key, static_cast<float>(units)).first;
    }
    return it->second * Scale(size);
}

const Font::Atlas& Font::AtlasFor(float pixelSize) const {
    std::size_t slot = 0;
    // The sizes must ascend. A request for 20 passes 12 and 16 and stops at 24; a request for 200
    // stops at the last slot, 128, and is enlarged when drawn.
    while (slot + 1 < kAtlasSizes.size() && static_cast<float>(kAtlasSizes[slot]) < pixelSize) {
        ++slot;
    }
    auto& atlas = atlases_[slot];
    if (atlas) {
        return *atlas;
    }
    atlas = std::make_unique<Atlas>();
    atlas->pixelSize = kAtlasSizes[slot];
    std::vector<unsigned char> coverage;
    int side = 128;
    // Each try starts over on an empty square: if 128 and 256 are too small, the texture ends up
    // 512 wide.
    while (!PackAtlas(*atlas, side, coverage)) {
        side *= 2;  // some glyphs did not fit
    }
    // White everywhere, the coverage as alpha: filtering never darkens the edges.
    atlas->texture = std::make_shared<Texture2D>(side, side, Color32{255, 255, 255, 0});
    atlas->texture->SetName(Format("{0} {1}px", name_, atlas->pixelSize));
    auto& pixels = atlas->texture->mutablePixels();
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Packed rows run top-down; texture rows bottom-up.
            pixels[static_cast<std::size_t>((side - 1 - y) * side + x)].a =
                coverage[static_cast<std::size_t>(y * side + x)];
        }
    }
    atlas->texture->Apply();
    return *atlas;
}

bool Font::PackAtlas(Atlas& atlas, int side, std::vector<unsigned char>& coverage) const {
    coverage.assign(static_cast<std::size_t>(side) * static_cast<std::size_t>(side), 0);
    // emplace does not replace an existing key, so boxes left from a smaller try would otherwise
    // survive with wrong coordinates.
    atlas.glyphs.clear();
    stbtt_pack_context context;
    if (!stbtt_PackBegin(&context, coverage.data(), side, side, 0, 1, nullptr)) {
        return false;
    }
    stbtt_PackSetOversampling(&context, atlas.pixelSize <= 24 ? 2 : 1, 1);
    bool packedAll = true;
    std::vector<stbtt_packedchar> packed;
    for (const CodepointRange& range : kRanges) {
        packed.assign(static_cast<std::size_t>(range.count), stbtt_packedchar{});
        // A negative size tells stb to measure pixels per em, matching unitsToEm_, instead of
        // ascent to descent. The call stands before the && so that it runs even after an earlier
        // range failed.
        packedAll = stbtt_PackFontRange(&context, data_.data(), 0, static_cast<float>(-atlas.pixelSize),
                                        range.first, range.count, packed.data()) != 0 &&
                    packedAll;
        for (int i = 0; i < range.count; ++i) {
            atlas.glyphs.emplace(static_cast<char32_t>(range.first + i), packed[static_cast<std::size_t>(i)]);
        }
    }
    stbtt_PackEnd(&context);
    return packedAll;
}

Font::Glyph Font::GlyphFor(char32_t codepoint, float size, float pixelScale,
                           const Texture2D*& texture) const {
    // pixelScale only affects which atlas is chosen. Size 16 at scale 2 uses the 32 pixel atlas,
    // and toSize is then 0.5, so the box still comes out in font pixels.
    const Atlas& atlas = AtlasFor(size * pixelScale);
    texture = atlas.texture.get();
    auto it = atlas.glyphs.find(codepoint);
    if (it == atlas.glyphs.end()) {
        it = atlas.glyphs.find(U'?');
    }
    const stbtt_packedchar& packed = it->second;
    Glyph glyph;
    glyph.visible = packed.x1 > packed.x0 && packed.y1 > packed.y0;
    const float toSize = size / static_cast<float>(atlas.pixelSize);
    // stb's offsets grow downwards, so negating them swaps top and bottom: yoff -24 and yoff2 4 at
    // toSize 0.5 give max.y 12 and min.y -2.
    glyph.min = Vector2(packed.xoff, -packed.yoff2) * toSize;
    glyph.max = Vector2(packed.xoff2, -packed.yoff) * toSize;
    const float side = static_cast<float>(atlas.texture->width());
    // The texture's rows were flipped, so v starts at the box's lower edge: y0 10 and y1 30 on a
    // side of 256 give 1 - 30/256, about 0.883, with height 20/256.
    glyph.uv = Rect(packed.x0 / side, 1.0f - packed.y1 / side, (packed.x1 - packed.x0) / side,
                    (packed.y1 - packed.y0) / side);
    return glyph;
}

}  // namespace Engine

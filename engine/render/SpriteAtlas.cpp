/*
 * Draws sprites from JSON definitions, packs them into shared textures and registers each one by
 * name. LoadDirectory hands each file to LoadDefinitions, which first draws all the valid sprites
 * and then calls PackOneAtlas until none are left or a pass places nothing. Packing registers the
 * finished sprites through Add, and Find looks them up in the same process-wide map. A broken file
 * or definition is logged and skipped, so the rest still load.
 */
#include "engine/render/SpriteAtlas.h"

#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <stdexcept>

#include "engine/platform/Debug.h"
#include "engine/render/ShapeRasterizer.h"
#include "engine/render/Texture2D.h"

namespace Engine {

namespace {

constexpr int kPadding = 2;
constexpr int kMaxAtlasSize = 4096;
constexpr int kMaxSpriteSize = 2048;

// Created on first use, so it does not depend on the order in which other static objects are
// initialised.
std::map<std::string, std::shared_ptr<Sprite>>& Registry() {
    static std::map<std::string, std::shared_ptr<Sprite>> sprites;
    return sprites;
}

struct DrawnSprite {
    std::string name;
    int width;
    int height;
    Vector4 border;
    Vector2 pivot;
    float pixelsPerUnit;
    std::vector<Color32> pixels;
};

Vector4 ReadBorder(const nlohmann::json& definition) {
    if (!definition.contains("border")) {
        return Vector4(0.0f);
    }
    const auto& border = definition.at("border");
    if (!border.is_array() || border.size() != 4) {
        throw std::invalid_argument("/border: [left, bottom, right, top] was expected");
    }
    return {border[0].get<float>(), border[1].get<float>(), border[2].get<float>(), border[3].get<float>()};
}

DrawnSprite DrawSprite(const nlohmann::json& definition) {
    DrawnSprite sprite;
    sprite.name = definition.at("name").get<std::string>();
    sprite.width = definition.at("width").get<int>();
    sprite.height = definition.at("height").get<int>();
    // Checked before the rasterizer is made, since it allocates a pixel buffer from these numbers.
    if (sprite.width <= 0 || sprite.height <= 0 || sprite.width > kMaxSpriteSize ||
        sprite.height > kMaxSpriteSize) {
        throw std::invalid_argument(Format("/width, /height: 1..{0} pixels were expected", kMaxSpriteSize));
    }
    sprite.border = ReadBorder(definition);
    const auto pivot = definition.value("pivot", std::vector<float>{0.5f, 0.5f});
    if (pivot.size() != 2) {
        throw std::invalid_argument("/pivot: [x, y] was expected");
    }
    sprite.pivot = {pivot[0], pivot[1]};
    sprite.pixelsPerUnit = definition.value("pixelsPerUnit", 100.0f);
    ShapeRasterizer rasterizer(sprite.width, sprite.height);
    const auto& shapes = definition.at("shapes");
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        try {
            rasterizer.Draw(shapes[i]);
        } catch (const std::exception& error) {
            // Adds the index of the failing shape to the message; LoadDefinitions puts the file
            // and the sprite's index in front of it.
            throw std::invalid_argument(Format("/shapes/{0}: {1}", i, error.what()));
        }
    }
    rasterizer.BleedEdges();
    sprite.pixels = rasterizer.TakePixels();
    return sprite;
}

// Picks a power of two from 256 to 4096 whose area covers the padded sprites plus a quarter for
// packing waste. A hundred 60 x 60 sprites take 64 x 64 each, 409600 in all and 512000 with the
// margin, so the result is 1024. This is only an estimate by area; sprites that do not fit are
// left for another atlas.
int AtlasSizeFor(const std::vector<DrawnSprite>& sprites) {
    long area = 0;
    for (const DrawnSprite& sprite : sprites) {
        area += static_cast<long>(sprite.width + kPadding * 2) * (sprite.height + kPadding * 2);
    }
    int size = 256;
    while (size < kMaxAtlasSize && static_cast<long>(size) * size < area * 5 / 4) {
        size *= 2;
    }
    return size;
}

// Packs as many of the sprites as fit into one texture; returns those left over.
std::vector<DrawnSprite> PackOneAtlas(std::vector<DrawnSprite> sprites, int atlasIndex) {
    const int size = AtlasSizeFor(sprites);
    std::vector<stbrp_rect> rects(sprites.size());
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        rects[i].id = static_cast<int>(i);
        // Padding on both sides keeps neighbouring sprites at least 4 pixels apart, so filtering
        // at an edge blends with transparent pixels and not with another sprite.
        rects[i].w = sprites[i].width + kPadding * 2;
        rects[i].h = sprites[i].height + kPadding * 2;
    }
    // One node per column of the target lets stb_rect_pack place widths without rounding them up.
    // The nodes must stay alive until packing is done, because the context points into them.
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(size));
    stbrp_context context;
    stbrp_init_target(&context, size, size, nodes.data(), static_cast<int>(nodes.size()));
    stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));

    auto texture = std::make_shared<Texture2D>(size, size, Color32{0, 0, 0, 0});
    texture->SetName(Format("Sprite Atlas {0}", atlasIndex));
    std::vector<DrawnSprite> leftOver;
    for (const stbrp_rect& rect : rects) {
        DrawnSprite& sprite = sprites[static_cast<std::size_t>(rect.id)];
        if (!rect.was_packed) {
            // Moved with its pixels, so the next atlas does not need to draw it again.
            leftOver.push_back(std::move(sprite));
            continue;
        }
        const int left = rect.x + kPadding;
        const int bottom = rect.y + kPadding;
        for (int y = 0; y < sprite.height; ++y) {
            for (int x = 0; x < sprite.width; ++x) {
                // Sprite rows already run from the bottom, like the texture's, so they are copied
                // without a flip.
                texture->SetPixel(left + x, bottom + y,
                                  sprite.pixels[static_cast<std::size_t>(y * sprite.width + x)]);
            }
        }
        const Rect area(static_cast<float>(left), static_cast<float>(bottom),
                        static_cast<float>(sprite.width), static_cast<float>(sprite.height));
        auto made = Sprite::Create(texture, area, sprite.pivot, sprite.pixelsPerUnit, sprite.border);
        made->SetName(sprite.name);
        SpriteAtlas::Add(std::move(made));
    }
    return leftOver;
}

}  // namespace

int SpriteAtlas::LoadDefinitions(const nlohmann::json& sprites, const std::string& source) {
    if (!sprites.is_array()) {
        Debug::LogError(Format("{0}: /sprites: an array of sprites was expected", source));
        return 0;
    }
    std::vector<DrawnSprite> drawn;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        try {
            drawn.push_back(DrawSprite(sprites[i]));
        } catch (const std::exception& error) {
            // Only a message that does not already begin with a path gets a colon in front. One
            // that does simply extends the sprite's path.
            Debug::LogError(Format("{0}: /sprites/{1}{2}{3}", source, i, error.what()[0] == '/' ? "" : ": ",
                                   error.what()));
        }
    }
    const int count = static_cast<int>(drawn.size());
    // Static, so the numbering of atlas names continues across calls.
    static int atlasCount = 0;
    while (!drawn.empty()) {
        const std::size_t before = drawn.size();
        drawn = PackOneAtlas(std::move(drawn), atlasCount++);
        // No sprite was placed, so another pass over the same list would not end. The result
        // counts only those placed earlier: with 10 drawn and 3 stuck, it is 7.
        if (drawn.size() == before) {
            Debug::LogError(
                Format("{0}: {1} sprites do not fit a {2} pixel atlas", source, before, kMaxAtlasSize));
            return count - static_cast<int>(before);
        }
    }
    return count;
}

int SpriteAtlas::LoadDirectory(const std::filesystem::path& folder) {
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    if (error) {
        Debug::LogError(Format("Cannot read the sprite folder {0}: {1}", folder.string(), error.message()));
        return 0;
    }
    // Directory order is unspecified. Sorting makes the load order repeatable, which decides the
    // winner when two files define the same name.
    std::sort(files.begin(), files.end());
    int count = 0;
    for (const auto& file : files) {
        std::ifstream stream(file);
        // With exceptions turned off, a syntax error gives a discarded value, which is tested
        // next.
        const nlohmann::json document = nlohmann::json::parse(stream, nullptr, false);
        if (document.is_discarded() || !document.is_object()) {
            Debug::LogError(Format("{0}: not a JSON object", file.string()));
            continue;
        }
        // A file without "sprites" passes null on, which LoadDefinitions logs as an error and
        // counts as 0.
        count += LoadDefinitions(document.value("sprites", nlohmann::json()), file.string());
    }
    return count;
}

std::filesystem::path SpriteAtlas::DefaultFolder() {
    return std::filesystem::path(IRONPACT_SOURCE_ASSETS) / "sprites";
}

int SpriteAtlas::LoadDefault() {
    return LoadDirectory(DefaultFolder());
}

std::shared_ptr<Sprite> SpriteAtlas::Find(const std::string& name) {
    const auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : it->second;
}

// Repeat wrapping applies to a whole texture, so a sprite inside an atlas cannot tile by itself;
// its pixels are copied into a texture of their own. The copy is cached by name and rebuilt when
// the sprite's size differs.
std::shared_ptr<Texture2D> SpriteAtlas::TileableTexture(const std::string& name) {
    static std::map<std::string, std::shared_ptr<Texture2D>> copies;
    const std::shared_ptr<Sprite> sprite = Find(name);
    if (!sprite || !sprite->texture()) {
        return nullptr;
    }
    // A reference into the map, so assigning to it below updates the cache. It is taken after the
    // null check, so unknown names add no entries.
    std::shared_ptr<Texture2D>& copy = copies[name];
    const Rect area = sprite->rect();
    const int left = static_cast<int>(area.xMin());
    const int bottom = static_cast<int>(area.yMin());
    const int width = static_cast<int>(area.width);
    const int height = static_cast<int>(area.height);
    if (copy && copy->width() == width && copy->height() == height) {
        return copy;
    }
    copy = std::make_shared<Texture2D>(width, height);
    copy->SetName(name);
    copy->wrapMode = TextureWrapMode::Repeat;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            copy->SetPixel(x, y, sprite->texture()->GetPixel(left + x, bottom + y));
        }
    }
    copy->Apply();
    return copy;
}

void SpriteAtlas::Add(std::shared_ptr<Sprite> sprite) {
    if (sprite) {
        // A repeated name replaces the earlier sprite in the map, but anyone still holding the old
        // one keeps it and its texture alive.
        Registry()[sprite->name()] = std::move(sprite);
    }
}

std::vector<std::string> SpriteAtlas::Names() {
    // The names come out sorted, because the map is ordered by key.
    std::vector<std::string> names;
    for (const auto& [name, sprite] : Registry()) {
        names.push_back(name);
    }
    return names;
}

void SpriteAtlas::Clear() {
    // Sprites and atlas textures held elsewhere survive this, and so do the copies cached by
    // TileableTexture.
    Registry().clear();
}

}  // namespace Engine

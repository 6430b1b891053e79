#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/Sprite.h"

namespace Engine {

// The game's sprites by name. Sprites are described as vector shapes in JSON files (see
// ShapeRasterizer), drawn when loaded and packed into shared atlas textures, so a whole screen of UI
// draws from one texture. A file holds {"sprites": [{"name", "width", "height", "border"?: [l, b, r, t],
// "pivot"?: [x, y], "pixelsPerUnit"?, "shapes": [...]}]}.
class SpriteAtlas {
public:
    // Loads every *.json file of the folder (in name order); the bundled sprites by default. Returns the
    // number of sprites added; a bad file is skipped with an error naming the file and JSON path.
    static int LoadDirectory(const std::filesystem::path& folder);
    static int LoadDefault();
    // Draws and packs sprite descriptions (the "sprites" array of a file); `source` names them in errors.
    static int LoadDefinitions(const nlohmann::json& sprites, const std::string& source);

    // Null when no sprite has the name.
    static std::shared_ptr<Sprite> Find(const std::string& name);
    // A texture of its own holding just that sprite, repeating when sampled past its edges (for
    // patterns tiled along lines). Made once per sprite; null when no sprite has the name.
    static std::shared_ptr<Texture2D> TileableTexture(const std::string& name);
    // Adds (or replaces) a sprite made at run time.
    static void Add(std::shared_ptr<Sprite> sprite);
    static std::vector<std::string> Names();
    static void Clear();

    static std::filesystem::path DefaultFolder();
};

}  // namespace Engine

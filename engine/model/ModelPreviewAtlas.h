#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Texture2D;

// One picture of a model for the UI: the sprite `spriteName` shows the library's `modelName` posed at the
// first key of its clip `poseClip` (empty: the rest pose), turned `yaw` degrees about the up axis. With
// `silhouetteName`, a flat-white copy of the picture (its alpha kept) is registered under that name too,
// for a tint to colour.
struct ModelPreview {
    std::string spriteName;
    std::string modelName;
    std::string poseClip;
    float yaw = 0.0f;
    std::string silhouetteName;
};

// Renders models once into one atlas texture of sprites: one three-quarter camera angle and one light setup
// for all, each model framed by its bounds in a square cell, on a transparent background. Headless (the null
// renderer draws nothing) the sprites are registered all the same, transparent, so whatever names them
// still loads.
class ModelPreviewAtlas {
public:
    static constexpr int kCellSize = 256;

    // Registers every sprite with SpriteAtlas (replacing sprites of the same names) and returns the atlas.
    // A model that cannot be loaded leaves its cell transparent, with the error logged.
    static std::shared_ptr<Texture2D> Build(const std::vector<ModelPreview>& previews);
};

}  // namespace Engine

#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Texture2D.h"

namespace Engine {

// A texture that a camera draws into (Camera::targetTexture) and that a UI image or a material shows.
// The camera draws only in frames where something samples the texture. Headless, nothing is drawn and
// the pixels stay transparent.
//
// Files name render textures; the first entry that gives a size sets it:
//   "targetTexture": {"name": "CharacterPreview", "width": 512, "height": 512}   (a camera)
//   "texture": "CharacterPreview"                                                 (a raw image)
class RenderTexture : public Texture2D {
public:
    RenderTexture(int width, int height);

    // The render texture of that name, made (1x1 until sized) on first use.
    static std::shared_ptr<RenderTexture> Named(std::string_view name);
};

}  // namespace Engine

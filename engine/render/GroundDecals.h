#pragma once

#include <memory>

#include "engine/math/Rect.h"

namespace Engine {

class Texture2D;

// The one texture that blob shadows and ground rings sample, so that all of them draw in one batch: a
// soft round spot on its left half and solid white on its right half.
class GroundDecals {
public:
    static const std::shared_ptr<Texture2D>& Texture();
    // Where the soft spot lies (inset so sampling never reaches the white half).
    static Rect SpotUV();
    // A point inside the white half (solid shapes).
    static Vector2 SolidUV();
};

}  // namespace Engine

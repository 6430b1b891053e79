#pragma once

#include <string>
#include <vector>

#include "engine/math/Color32.h"

namespace Engine {

// PNG files of RGBA8 pixels.
class ImageFile {
public:
    // Pixels with rows from the bottom (as the GPU reads them); written top row first.
    static bool WritePng(const std::string& path, int width, int height, const std::vector<Color32>& pixels);
};

}  // namespace Engine

#include "engine/render/ImageFile.h"

#include <stb/stb_image_write.h>

#include "engine/platform/Debug.h"

namespace Engine {

bool ImageFile::WritePng(const std::string& path, int width, int height, const std::vector<Color32>& pixels) {
    if (width <= 0 || height <= 0 ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        Debug::LogError(Format("Cannot write {0}: {1} pixels do not make a {2} x {3} image", path,
                               pixels.size(), width, height));
        return false;
    }
    const int stride = width * static_cast<int>(sizeof(Color32));
    stbi_flip_vertically_on_write(1);  // PNG rows go top first
    if (stbi_write_png(path.c_str(), width, height, 4, pixels.data(), stride) == 0) {
        Debug::LogError(Format("Cannot write the image {0}", path));
        return false;
    }
    return true;
}

}  // namespace Engine

/*
 * Keeps images in main memory as rows of RGBA pixels, and gives each texture an id and a version
 * by which a GPU copy can be matched to it. Loading and construction fill one pixel vector, and
 * resizing replaces its contents. Both sides are at least 1 after either, so clamped reads have a
 * pixel to return. Writing a pixel leaves the version alone, so Apply has to follow a batch of
 * writes.
 */
#include "engine/render/Texture2D.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <atomic>
#include <cstring>

#include "engine/platform/Debug.h"
#include "engine/render/GpuResources.h"

namespace Engine {

namespace {
// Counts up from 1 without reusing a number; the atomic keeps ids distinct when textures are
// created on several threads.
std::uint64_t NextTextureId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}
}  // namespace

Texture2D::Texture2D(int width, int height, const Color32& fill)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      id_(NextTextureId()),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}

Texture2D::~Texture2D() {
    GpuResources::Released(GpuResources::Kind::Texture, id_);
}

std::shared_ptr<Texture2D> Texture2D::Load(const std::string& path) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // stb_image delivers the top row first, while pixels_ starts at the bottom row.
    stbi_set_flip_vertically_on_load(1);
    // The final 4 forces four channels whatever the file holds, so the buffer matches Color32 in
    // the copy below.
    stbi_uc* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!data) {
        Debug::LogError(Format("Cannot read the image {0}: {1}", path, stbi_failure_reason()));
        return nullptr;
    }
    auto texture = std::make_shared<Texture2D>(width, height);
    std::memcpy(texture->pixels_.data(), data, texture->pixels_.size() * sizeof(Color32));
    stbi_image_free(data);
    texture->SetName(path);
    return texture;
}

const std::shared_ptr<Texture2D>& Texture2D::White() {
    static const std::shared_ptr<Texture2D> white = [] {
        auto texture = std::make_shared<Texture2D>(1, 1);
        texture->SetName("White");
        return texture;
    }();
    return white;
}

Color32 Texture2D::GetPixel(int x, int y) const {
    // Reads outside the image return the nearest edge pixel: in a 4 pixel wide texture, x = 7
    // reads column 3.
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
}

void Texture2D::SetPixel(int x, int y, const Color32& color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] =
        color;
}

void Texture2D::Resize(int width, int height, const Color32& fill) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    // The old image is discarded, not scaled; the version goes up here, so no Apply is needed.
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill);
    ++version_;
}

}  // namespace Engine

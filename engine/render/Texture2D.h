#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color32.h"

namespace Engine {

enum class FilterMode { Point, Bilinear };
enum class TextureWrapMode { Clamp, Repeat };

// An RGBA8 image kept in memory; the renderer uploads it when first drawn and after every Apply().
class Texture2D {
public:
    Texture2D(int width, int height, const Color32& fill = {255, 255, 255, 255});
    ~Texture2D();
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    // Reads a PNG (or any format stb_image knows); null with the error logged when it cannot.
    static std::shared_ptr<Texture2D> Load(const std::string& path);
    // A shared 1x1 white texture (what untextured draws sample).
    static const std::shared_ptr<Texture2D>& White();

    int width() const { return width_; }
    int height() const { return height_; }
    std::uint64_t id() const { return id_; }
    std::uint64_t version() const { return version_; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Clamp;

    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color32& color);
    // Rows from the bottom, `width` pixels each.
    const std::vector<Color32>& pixels() const { return pixels_; }
    std::vector<Color32>& mutablePixels() { return pixels_; }
    void Resize(int width, int height, const Color32& fill = {0, 0, 0, 0});
    // Marks the pixels changed so the renderer uploads them again.
    void Apply() { ++version_; }

    // True for a RenderTexture: the GPU copy is drawn into, never uploaded from these pixels.
    bool isRenderTarget() const { return renderTarget_; }

protected:
    void MarkAsRenderTarget() { renderTarget_ = true; }

private:
    int width_;
    int height_;
    std::uint64_t id_;
    std::uint64_t version_ = 1;
    std::string name_;
    std::vector<Color32> pixels_;
    bool renderTarget_ = false;
};

}  // namespace Engine

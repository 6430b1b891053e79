#pragma once

#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Types.h"

namespace Engine {

class Texture2D;

// A region of a texture drawn as a 2D image. `border` (left, bottom, right, top, in pixels) marks the
// edges kept unscaled when the sprite is drawn sliced.
class Sprite {
public:
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                          const Vector2& pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f,
                                          const Vector4& border = Vector4(0.0f));
    // The whole texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    const Vector2& pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    const Vector4& border() const { return border_; }
    bool hasBorder() const { return border_ != Vector4(0.0f); }

    // The sprite's area in texture coordinates (0..1).
    Rect uvRect() const;
    // Size in world units (pixels / pixelsPerUnit).
    Vector2 worldSize() const { return rect_.size() / pixelsPerUnit_; }

private:
    std::string name_;
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_{0.5f};
    float pixelsPerUnit_ = 100.0f;
    Vector4 border_{0.0f};
};

}  // namespace Engine

/*
 * Builds sprites as regions of a shared texture and converts their pixel rectangles to texture
 * coordinates.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

#include "engine/render/Texture2D.h"

namespace Engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                       const Vector2& pivot, float pixelsPerUnit, const Vector4& border) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture_ = std::move(texture);
    sprite->rect_ = rect;
    sprite->pivot_ = pivot;
    // A zero, negative or NaN value falls back to 100, which keeps the division in worldSize()
    // finite.
    sprite->pixelsPerUnit_ = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    sprite->border_ = glm::max(border, Vector4(0.0f));
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture) {
    // The size must be read before the texture is moved into the sprite, and the texture must not
    // be null.
    const Rect whole(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    auto sprite = Create(std::move(texture), whole);
    sprite->SetName(sprite->texture()->name());
    return sprite;
}

Rect Sprite::uvRect() const {
    if (!texture_) {
        return {0.0f, 0.0f, 1.0f, 1.0f};
    }
    const float width = static_cast<float>(texture_->width());
    const float height = static_cast<float>(texture_->height());
    // A 32 x 32 region at (64, 0) of a 256 x 128 texture gives (0.25, 0, 0.125, 0.25).
    return {rect_.x / width, rect_.y / height, rect_.width / width, rect_.height / height};
}

}  // namespace Engine

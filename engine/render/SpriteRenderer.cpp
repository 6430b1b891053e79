/*
 * Turns a sprite into one tinted quad and hands it to the DrawCollector. LocalCorners places the
 * quad around the pivot, and both bounds() and Collect build on it, so the box tested for
 * visibility matches what is drawn.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawCollector.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"

namespace Engine {

void SpriteRenderer::LocalCorners(Vector3 (&corners)[4]) const {
    const Vector2 size = sprite_->worldSize();
    // The pivot is a fraction of the size and lands on the local origin: size (2, 1) with pivot
    // (0.5, 0.5) spans (-1, -0.5) to (1, 0.5).
    const Vector2 low = -sprite_->pivot() * size;
    const Vector2 high = low + size;
    corners[0] = {low.x, low.y, 0.0f};
    corners[1] = {high.x, low.y, 0.0f};
    corners[2] = {high.x, high.y, 0.0f};
    corners[3] = {low.x, high.y, 0.0f};
}

Bounds SpriteRenderer::bounds() const {
    if (!sprite_) {
        return {transform()->position(), Vector3(0.0f)};
    }
    Vector3 corners[4];
    LocalCorners(corners);
    return Bounds::MinMax(corners[0], corners[2]).Transformed(transform()->localToWorldMatrix());
}

void SpriteRenderer::Collect(DrawCollector& collector) {
    if (!sprite_ || !sprite_->texture() || color.a <= 0.0f || !collector.IsVisible(bounds())) {
        return;
    }
    Vector3 corners[4];
    LocalCorners(corners);
    const Matrix4x4 model = transform()->localToWorldMatrix();
    const Rect uv = sprite_->uvRect();
    // Flipping swaps texture coordinates and leaves the corners alone, so bounds and winding do
    // not change.
    const float u0 = flipX ? uv.xMax() : uv.xMin();
    const float u1 = flipX ? uv.xMin() : uv.xMax();
    const float v0 = flipY ? uv.yMax() : uv.yMin();
    const float v1 = flipY ? uv.yMin() : uv.yMax();
    const Vector2 uvs[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    const Color32 tint(color);
    vertices_.clear();
    for (int i = 0; i < 4; ++i) {
        vertices_.push_back({Vector3(model * Vector4(corners[i], 1.0f)), uvs[i], tint});
    }
    static const std::vector<std::uint32_t> kQuad = {0, 1, 2, 0, 2, 3};
    collector.AddGeometry(sprite_->texture().get(), vertices_, kQuad, *this);
}

}  // namespace Engine

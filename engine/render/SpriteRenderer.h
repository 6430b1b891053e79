#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/RendererComponent.h"

namespace Engine {

class Sprite;

// Draws a sprite in its transform's XY plane (seen from -Z), sized by the sprite's pixels per unit,
// unlit and blended, ordered with the other transparent draws by sortingOrder then distance.
class SpriteRenderer : public RendererComponent {
public:
    SpriteRenderer() = default;

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }

    Color color = Color::white;
    bool flipX = false;
    bool flipY = false;

    Bounds bounds() const override;
    void Collect(DrawCollector& collector) override;

private:
    // Corners in local space: bottom-left, bottom-right, top-right, top-left.
    void LocalCorners(Vector3 (&corners)[4]) const;

    std::shared_ptr<Sprite> sprite_;
    std::vector<GeometryVertex> vertices_;
};

}  // namespace Engine

#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/render/DrawCollector.h"
#include "engine/render/LineStrip.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Transform.h"

namespace Engine {

void LineRenderer::SetPositionCount(int count) {
    positions_.resize(static_cast<std::size_t>(std::max(count, 0)), Vector3(0.0f));
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index >= 0 && index < positionCount()) {
        positions_[static_cast<std::size_t>(index)] = position;
    }
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions_[static_cast<std::size_t>(index)]
                                                 : Vector3(0.0f);
}

Vector3 LineRenderer::WorldPoint(std::size_t index) const {
    return useWorldSpace ? positions_[index] : transform()->TransformPoint(positions_[index]);
}

Bounds LineRenderer::bounds() const {
    if (positions_.empty()) {
        return {transform()->position(), Vector3(0.0f)};
    }
    Vector3 low = WorldPoint(0);
    Vector3 high = low;
    for (std::size_t i = 1; i < positions_.size(); ++i) {
        low = glm::min(low, WorldPoint(i));
        high = glm::max(high, WorldPoint(i));
    }
    const Vector3 pad(std::max(startWidth, endWidth) * widthMultiplier * 0.5f);
    return Bounds::MinMax(low - pad, high + pad);
}

void LineRenderer::Collect(DrawCollector& collector) {
    const Color tint = tintColor();
    if (positions_.size() < 2 || tint.a <= 0.0f || !collector.IsVisible(bounds())) {
        return;
    }
    std::vector<LineStrip::Point> points(positions_.size());
    float travelled = 0.0f;
    for (std::size_t i = 0; i < positions_.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(positions_.size() - 1);
        points[i].position = WorldPoint(i);
        if (i > 0) {
            travelled += glm::length(points[i].position - points[i - 1].position);
        }
        points[i].width = (startWidth + (endWidth - startWidth) * t) * widthMultiplier;
        points[i].color =
            (colorGradient ? colorGradient->Evaluate(t) : Color::Lerp(startColor, endColor, t)) * tint;
        points[i].u = textureMode == LineTextureMode::Tile ? travelled : t;
    }
    const Vector3* facing = alignment == LineAlignment::Flat ? &Vectors::up : nullptr;
    LineStrip::Build(points, loop, collector.cameraPosition(), vertices_, indices_, facing);
    collector.AddGeometry(DrawnTexture(), vertices_, indices_, *this);
}

const Texture2D* LineRenderer::DrawnTexture() const {
    if (!tileSprite.empty()) {
        if (std::shared_ptr<Texture2D> pattern = SpriteAtlas::TileableTexture(tileSprite)) {
            return pattern.get();
        }
    }
    return tintTexture();
}

}  // namespace Engine

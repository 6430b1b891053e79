#pragma once

#include <optional>
#include <vector>

#include "engine/math/Gradient.h"
#include "engine/render/DrawList.h"
#include "engine/render/RendererComponent.h"

namespace Engine {

// A camera-facing ribbon through a list of points, coloured from startColor to endColor (or by a
// gradient) and tinted by the material's colour and _Alpha (property block first).
class LineRenderer : public RendererComponent {
public:
    LineRenderer() = default;

    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    float widthMultiplier = 1.0f;
    Color startColor = Color::white;
    Color endColor = Color::white;
    std::optional<Gradient> colorGradient;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    void SetPositionCount(int count);
    void SetPosition(int index, const Vector3& position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    const std::vector<Vector3>& positions() const { return positions_; }

    Bounds bounds() const override;
    void Collect(DrawCollector& collector) override;

private:
    Vector3 WorldPoint(std::size_t index) const;

    std::vector<Vector3> positions_;
    std::vector<GeometryVertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace Engine

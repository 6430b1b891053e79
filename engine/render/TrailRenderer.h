#pragma once

#include <deque>
#include <optional>

#include "engine/math/Gradient.h"
#include "engine/render/DrawList.h"
#include "engine/render/RendererComponent.h"

namespace Engine {

// A ribbon left behind by its moving object: points are dropped each frame the object has moved
// minVertexDistance, and fade out after `time` seconds (scaled time). Colour and width run from the
// head (start) to the oldest point (end).
class TrailRenderer : public RendererComponent {
public:
    TrailRenderer() = default;

    float time = 0.5f;
    float minVertexDistance = 0.1f;
    float startWidth = 0.2f;
    float endWidth = 0.0f;
    float widthMultiplier = 1.0f;
    Color startColor = Color::white;
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    std::optional<Gradient> colorGradient;
    bool emitting = true;

    // Forgets every point (after a teleport, when a pooled object is reused).
    void Clear() { points_.clear(); }
    int positionCount() const { return static_cast<int>(points_.size()); }

    void LateUpdate() override;
    void OnEnable() override;
    Bounds bounds() const override;
    void Collect(DrawCollector& collector) override;

private:
    struct TrailPoint {
        Vector3 position;
        double born;
    };

    std::deque<TrailPoint> points_;
    std::vector<GeometryVertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace Engine

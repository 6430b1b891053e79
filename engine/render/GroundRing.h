#pragma once

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/RendererComponent.h"

namespace Engine {

// A flat ring lying on the ground around its object (aim rings, ring effects): solid, or cut into
// `dashes` dashes that fill `dashFill` of their share of the circle and turn with the object's yaw. Drawn
// in the ground batch with the blob shadows.
class GroundRing : public RendererComponent {
public:
    GroundRing() = default;

    float radius = 1.0f;  // inner edge
    float width = 0.1f;   // band width outward
    int segments = 64;    // steps around the full circle
    int dashes = 0;       // 0: solid
    float dashFill = 0.5f;
    Color color = Color::white;
    float heightOffset = 0.03f;

    Bounds bounds() const override;
    void Collect(DrawCollector& collector) override;

private:
    void AddArc(const Vector3& center, float yaw, float from, float to, int steps);

    std::vector<GeometryVertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace Engine

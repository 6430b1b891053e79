#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/render/DrawList.h"

namespace Engine {

// Builds a ribbon through points: each point gets two vertices spread by its width across the view, or,
// given a facing normal, across the plane with that normal (a flat ribbon). Used by line and trail
// renderers.
class LineStrip {
public:
    struct Point {
        Vector3 position{0.0f};
        float width = 1.0f;
        Color color = Color::white;
        float u = 0.0f;  // texture coordinate along the line
    };

    static void Build(const std::vector<Point>& points, bool loop, const Vector3& cameraPosition,
                      std::vector<GeometryVertex>& vertices, std::vector<std::uint32_t>& indices,
                      const Vector3* facingNormal = nullptr);
};

}  // namespace Engine

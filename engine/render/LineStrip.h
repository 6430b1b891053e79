#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/render/DrawList.h"

namespace Engine {

// Builds a camera-facing ribbon through points: each point gets two vertices spread across the view
// by its width. Used by line and trail renderers.
class LineStrip {
public:
    struct Point {
        Vector3 position{0.0f};
        float width = 1.0f;
        Color color = Color::white;
        float u = 0.0f;  // texture coordinate along the line
    };

    static void Build(const std::vector<Point>& points, bool loop, const Vector3& cameraPosition,
                      std::vector<GeometryVertex>& vertices, std::vector<std::uint32_t>& indices);
};

}  // namespace Engine

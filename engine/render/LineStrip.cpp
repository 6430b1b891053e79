/*
 * Turns a list of points into a triangle-list ribbon. One pass emits a pair of vertices per point,
 * offset to either side of the line, and a second joins neighbouring pairs into quads. Both
 * outputs are cleared first, so fewer than two points leave them empty.
 */
#include "engine/render/LineStrip.h"

namespace Engine {

namespace {
// Coincident points, or a line aimed straight at the camera, give a near-zero vector; the fallback
// avoids dividing by it and filling the ribbon with NaN.
Vector3 SafeNormalize(const Vector3& value, const Vector3& fallback) {
    const float length = glm::length(value);
    return length > 1e-6f ? value / length : fallback;
}
}  // namespace

void LineStrip::Build(const std::vector<Point>& points, bool loop, const Vector3& cameraPosition,
                      std::vector<GeometryVertex>& vertices, std::vector<std::uint32_t>& indices,
                      const Vector3* facingNormal) {
    vertices.clear();
    indices.clear();
    const std::size_t count = points.size();
    if (count < 2) {
        return;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const bool wraps = loop && count > 2;
        const Vector3& previous = i > 0   ? points[i - 1].position
                                  : wraps ? points[count - 1].position
                                          : points[i].position;
        const Vector3& next = i + 1 < count ? points[i + 1].position
                              : wraps       ? points[0].position
                                            : points[i].position;
        // An inner point takes the direction between its two neighbours: (0,0,0), (1,0,0), (1,1,0)
        // give the middle one about (0.71, 0.71, 0). An open end stands in for its missing
        // neighbour.
        const Vector3 direction = SafeNormalize(next - previous, Vectors::forward);
        const Vector3 toCamera =
            facingNormal ? *facingNormal : SafeNormalize(cameraPosition - points[i].position, Vectors::up);
        const Vector3 side =
            SafeNormalize(glm::cross(direction, toCamera), Vectors::right) * (points[i].width * 0.5f);
        const Color32 color(points[i].color);
        vertices.push_back({points[i].position - side, {points[i].u, 0.0f}, color});
        vertices.push_back({points[i].position + side, {points[i].u, 1.0f}, color});
    }
    // Four points make 4 segments looped but 3 open; two points stay open even with loop set.
    const std::size_t segments = loop && count > 2 ? count : count - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        const auto a = static_cast<std::uint32_t>(i * 2);
        // The modulo leads the closing segment back to the first pair: with 4 points, i = 3 gives
        // a = 6, b = 0.
        const auto b = static_cast<std::uint32_t>(((i + 1) % count) * 2);
        indices.insert(indices.end(), {a, a + 1, b + 1, a, b + 1, b});
    }
}

}  // namespace Engine

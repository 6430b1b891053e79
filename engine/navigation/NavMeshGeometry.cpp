/*
 * Merges separate triangle lists into one shared vertex and index list.
 */
#include "engine/navigation/NavMeshGeometry.h"

namespace Engine {

void NavMeshGeometry::Append(const std::vector<Vector3>& points, const std::vector<int>& indices) {
    // With 12 floats stored, base is 4, so an incoming index 0 becomes 4.
    const int base = static_cast<int>(vertices.size() / 3);
    vertices.reserve(vertices.size() + points.size() * 3);
    for (const Vector3& point : points) {
        vertices.insert(vertices.end(), {point.x, point.y, point.z});
    }
    for (int index : indices) {
        triangles.push_back(base + index);
    }
}

}  // namespace Engine

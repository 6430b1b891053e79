#pragma once

#include <vector>

#include "engine/math/Types.h"

namespace Engine {

// World-space triangles that a navigation mesh is built from.
struct NavMeshGeometry {
    std::vector<float> vertices;  // x, y, z per vertex
    std::vector<int> triangles;   // three vertex indices per triangle

    bool empty() const { return triangles.empty(); }
    void Append(const std::vector<Vector3>& points, const std::vector<int>& indices);
};

}  // namespace Engine

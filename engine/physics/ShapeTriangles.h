#pragma once

#include <vector>

#include "engine/math/Types.h"

// Triangle surfaces of the primitive collider shapes, for building navigation geometry. Every triangle
// winds so that cross(b - a, c - a) points out of the shape; indices start at the first appended vertex.
namespace Engine::ShapeTriangles {

void AppendBox(const Vector3& halfExtents, std::vector<Vector3>& vertices, std::vector<int>& indices);
// A capsule along `axis` (0 = X, 1 = Y, 2 = Z); a sphere when cylinderHalfHeight is 0.
void AppendCapsule(float radius, float cylinderHalfHeight, int axis, std::vector<Vector3>& vertices,
                   std::vector<int>& indices);

}  // namespace Engine::ShapeTriangles

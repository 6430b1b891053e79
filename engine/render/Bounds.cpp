/*
 * Refits an axis-aligned box around its transformed self without visiting the corners.
 */
#include "engine/render/Bounds.h"

#include <cmath>

namespace Engine {

Bounds Bounds::Transformed(const Matrix4x4& matrix) const {
    const Vector3 newCenter = Vector3(matrix * Vector4(center, 1.0f));
    Vector3 newExtents{0.0f};
    for (int axis = 0; axis < 3; ++axis) {
        for (int column = 0; column < 3; ++column) {
            // Absolute values add up each column's reach: extents (2, 1, 0) turned 90 degrees
            // about z become (1, 2, 0).
            newExtents[axis] += std::abs(matrix[column][axis]) * extents[column];
        }
    }
    return {newCenter, newExtents};
}

}  // namespace Engine

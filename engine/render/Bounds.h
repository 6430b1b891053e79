#pragma once

#include "engine/math/Types.h"

namespace Engine {

// An axis-aligned box given by its centre and half size.
struct Bounds {
    Vector3 center{0.0f};
    Vector3 extents{0.0f};

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    static Bounds MinMax(const Vector3& min, const Vector3& max) {
        return {(min + max) * 0.5f, (max - min) * 0.5f};
    }
    // The bounds of this box after a transform (the box around the eight moved corners).
    Bounds Transformed(const Matrix4x4& matrix) const;
};

}  // namespace Engine

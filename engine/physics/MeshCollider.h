#pragma once

#include <cstdint>

#include "engine/physics/Collider.h"

namespace Engine {

// A triangle mesh (concave). Best on static scenery: on a moving body it collides only with convex
// shapes, never with another mesh.
class MeshCollider : public Collider {
public:
    // Indices into the vertices, three per triangle. Indices out of range are dropped with their triangle.
    void SetMesh(std::vector<Vector3> vertices, std::vector<std::uint32_t> triangles);
    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& triangles() const { return triangles_; }

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    void AppendShapeTriangles(const Vector3& scale, std::vector<Vector3>& vertices,
                              std::vector<int>& indices) const override;

private:
    std::vector<Vector3> vertices_;
    std::vector<std::uint32_t> triangles_;
};

}  // namespace Engine

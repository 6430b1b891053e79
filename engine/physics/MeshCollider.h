#pragma once

#include <cstdint>

#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"

namespace Engine {

// A triangle mesh (concave). Best on static scenery: on a moving body it collides only with convex
// shapes, never with another mesh.
class MeshCollider : public Collider {
public:
    // Indices into the vertices, three per triangle. Indices out of range are dropped with their triangle.
    void SetMesh(std::vector<Vector3> vertices, std::vector<std::uint32_t> triangles);
    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& triangles() const { return triangles_; }
    // Each keeps the other half of the mesh (set the vertices first: triangles past them are dropped).
    void SetVertices(std::vector<Vector3> vertices) { SetMesh(std::move(vertices), triangles_); }
    void SetTriangles(std::vector<std::uint32_t> triangles) { SetMesh(vertices_, std::move(triangles)); }

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    void AppendShapeTriangles(const Vector3& scale, std::vector<Vector3>& vertices,
                              std::vector<int>& indices) const override;

    // Template fields: the trigger flag and centre before it first enters the world, then the mesh.
    friend auto IronpactFields(::Engine::TypeTag<MeshCollider>) {
        return ::Engine::FieldList(
            ::Engine::Field("isTrigger", &MeshCollider::isTrigger_),
            ::Engine::Field("center", &MeshCollider::center_),
            ::Engine::Accessor("vertices", &MeshCollider::vertices, &MeshCollider::SetVertices),
            ::Engine::Accessor("triangles", &MeshCollider::triangles, &MeshCollider::SetTriangles));
    }

private:
    std::vector<Vector3> vertices_;
    std::vector<std::uint32_t> triangles_;
};

}  // namespace Engine

/*
 * Filters an indexed triangle list and builds a Bullet mesh shape from it at a given scale.
 * SetMesh checks the indices once, so the later steps use them unchecked. Each shape owns its
 * scaled copy and does not depend on the collider's vectors.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/physics/BulletConvert.h"

namespace Engine {
namespace {

// Bullet's mesh shape only points at its triangles: this keeps a scaled copy alive beside it.
struct MeshStorage {
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    // Holds raw pointers into the two vectors above, so neither may be resized once the
    // constructor has run.
    btTriangleIndexVertexArray array;

    MeshStorage(const std::vector<Vector3>& source, const std::vector<std::uint32_t>& triangles,
                const Vector3& scale) {
        for (const Vector3& v : source) {
            const Vector3 scaled = v * scale;
            vertices.insert(vertices.end(), {scaled.x, scaled.y, scaled.z});
        }
        // PHY_INTEGER below makes Bullet read the indices as int, so the unsigned values are
        // converted while copying.
        indices.assign(triangles.begin(), triangles.end());
        btIndexedMesh mesh;
        mesh.m_numTriangles = static_cast<int>(indices.size() / 3);
        mesh.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
        mesh.m_triangleIndexStride = 3 * sizeof(int);
        mesh.m_numVertices = static_cast<int>(source.size());
        mesh.m_vertexBase = reinterpret_cast<const unsigned char*>(vertices.data());
        mesh.m_vertexStride = 3 * sizeof(btScalar);
        array.addIndexedMesh(mesh, PHY_INTEGER);
    }
};

// Bases are constructed in the order listed and destroyed in reverse. MeshStorage must come first:
// Bullet reads the triangles while building its tree, and the data must outlive the shape.
class OwnedMeshShape : private MeshStorage, public btBvhTriangleMeshShape {
public:
    OwnedMeshShape(const std::vector<Vector3>& source, const std::vector<std::uint32_t>& triangles,
                   const Vector3& scale)
        : MeshStorage(source, triangles, scale), btBvhTriangleMeshShape(&array, true) {}
};

}  // namespace

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<std::uint32_t> triangles) {
    // Drops a trailing incomplete triangle, so 8 indices become 6 and i + 2 below stays in range.
    triangles.resize(triangles.size() - triangles.size() % 3);
    std::vector<std::uint32_t> kept;
    kept.reserve(triangles.size());
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        // One index out of range discards the whole triangle. The vertices are all kept, so the
        // remaining indices need no renumbering.
        if (triangles[i] < vertices.size() && triangles[i + 1] < vertices.size() &&
            triangles[i + 2] < vertices.size()) {
            kept.insert(kept.end(), {triangles[i], triangles[i + 1], triangles[i + 2]});
        }
    }
    vertices_ = std::move(vertices);
    triangles_ = std::move(kept);
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(const Vector3& scale) const {
    if (triangles_.empty()) {
        // With no triangles there is nothing to build a tree from; the empty shape collides with
        // nothing.
        return std::make_unique<btEmptyShape>();
    }
    return std::make_unique<OwnedMeshShape>(vertices_, triangles_, scale);
}

void MeshCollider::AppendShapeTriangles(const Vector3& scale, std::vector<Vector3>& vertices,
                                        std::vector<int>& indices) const {
    for (const Vector3& v : vertices_) {
        vertices.push_back(v * scale);
    }
    for (std::uint32_t index : triangles_) {
        // Indices stay relative to this mesh's first vertex; AppendWorldTriangles adds the offset.
        indices.push_back(static_cast<int>(index));
    }
}

}  // namespace Engine

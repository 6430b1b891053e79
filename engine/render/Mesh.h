#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/math/Types.h"
#include "engine/render/Bounds.h"

namespace Engine {

enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad, Cone };

// The most joints one skinned draw may use: the skinning shader's joint-matrix array.
inline constexpr int kMaxSkinJoints = 48;

// Up to four joints of a skinned vertex, with weights summing to 1.
struct BoneWeight {
    std::array<std::uint16_t, 4> joints{0, 0, 0, 0};
    Vector4 weights{1.0f, 0.0f, 0.0f, 0.0f};
};

// Triangle geometry. Front faces wind so that cross(b - a, c - a) points out of the surface. The
// renderer uploads a mesh when first drawn and again after any change.
class Mesh {
public:
    Mesh();
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    // A shared, never-changing primitive: cube 1 x 1 x 1, sphere of diameter 1, capsule and cylinder 2
    // high with radius 0.5, cone 1 high with base radius 0.5, plane 10 x 10 facing up, quad 1 x 1 facing -Z.
    static std::shared_ptr<Mesh> GetPrimitive(PrimitiveType type);
    // A new mesh holding a copy of the primitive (free to change).
    static std::shared_ptr<Mesh> CreatePrimitive(PrimitiveType type);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    std::uint64_t id() const { return id_; }
    std::uint64_t version() const { return version_; }

    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<Vector3>& normals() const { return normals_; }
    const std::vector<Vector2>& uv() const { return uv_; }
    const std::vector<Color>& colors() const { return colors_; }
    const std::vector<std::uint32_t>& triangles() const { return triangles_; }
    const std::vector<BoneWeight>& boneWeights() const { return boneWeights_; }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }

    void SetVertices(std::vector<Vector3> vertices);
    void SetNormals(std::vector<Vector3> normals);
    void SetUVs(std::vector<Vector2> uv);
    void SetColors(std::vector<Color> colors);
    // One per vertex for a skinned mesh; joints index the skinned renderer's bones.
    void SetBoneWeights(std::vector<BoneWeight> boneWeights);
    // Indices into the vertices, three per triangle. Throws std::invalid_argument when an index is out of
    // range or the count is not a multiple of three, since drawing such a list reads outside the buffers.
    void SetTriangles(std::vector<std::uint32_t> triangles);
    void Clear();

    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& bounds() const { return bounds_; }

    // Kept for meshes that never change after creation (primitives).
    bool isReadOnly() const { return readOnly_; }

private:
    void Changed();
    void CheckWritable() const;

    std::string name_ = "Mesh";
    std::uint64_t id_;
    std::uint64_t version_ = 1;
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<std::uint32_t> triangles_;
    std::vector<BoneWeight> boneWeights_;
    Bounds bounds_;
    bool readOnly_ = false;
};

}  // namespace Engine

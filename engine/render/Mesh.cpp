/*
 * Holds triangle geometry in CPU memory and counts edits so that an uploaded copy can be
 * recognised as stale. The geometry setters first refuse a read-only primitive, then replace their
 * array and raise the version. Vertices must be set before triangles, since indices are checked
 * against the current vertex count. Each mesh has its own id, which the destructor reports to the
 * GPU resources as released.
 */
#include "engine/render/Mesh.h"

#include <array>
#include <atomic>
#include <stdexcept>

#include "engine/render/GpuResources.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/util/Format.h"

namespace Engine {

namespace {
std::uint64_t NextMeshId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

const char* PrimitiveName(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Sphere:
            return "Sphere";
        case PrimitiveType::Capsule:
            return "Capsule";
        case PrimitiveType::Cylinder:
            return "Cylinder";
        case PrimitiveType::Cube:
            return "Cube";
        case PrimitiveType::Plane:
            return "Plane";
        case PrimitiveType::Quad:
            return "Quad";
        case PrimitiveType::Cone:
            return "Cone";
    }
    return "Mesh";
}
}  // namespace

Mesh::Mesh() : id_(NextMeshId()) {}

Mesh::~Mesh() {
    GpuResources::Released(GpuResources::Kind::Mesh, id_);
}

std::shared_ptr<Mesh> Mesh::GetPrimitive(PrimitiveType type) {
    // One slot per PrimitiveType, indexed by its value, so the size must grow with the enum; at()
    // throws for a value past the end. The static array keeps a built primitive alive until the
    // program exits.
    static std::array<std::shared_ptr<Mesh>, 7> cache;
    auto& slot = cache.at(static_cast<std::size_t>(type));
    if (!slot) {
        slot = CreatePrimitive(type);
        // Set after the build, because filling the mesh goes through the public setters, which
        // throw once this flag is on.
        slot->readOnly_ = true;
    }
    return slot;
}

std::shared_ptr<Mesh> Mesh::CreatePrimitive(PrimitiveType type) {
    auto mesh = std::make_shared<Mesh>();
    PrimitiveMeshes::Build(type, *mesh);
    mesh->SetName(PrimitiveName(type));
    return mesh;
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    CheckWritable();
    vertices_ = std::move(vertices);
    // Bounds depend on the vertices alone, so they are refreshed here and not by the other
    // setters.
    RecalculateBounds();
    Changed();
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    CheckWritable();
    normals_ = std::move(normals);
    Changed();
}

void Mesh::SetUVs(std::vector<Vector2> uv) {
    CheckWritable();
    uv_ = std::move(uv);
    Changed();
}

void Mesh::SetColors(std::vector<Color> colors) {
    CheckWritable();
    colors_ = std::move(colors);
    Changed();
}

void Mesh::SetBoneWeights(std::vector<BoneWeight> boneWeights) {
    CheckWritable();
    boneWeights_ = std::move(boneWeights);
    Changed();
}

void Mesh::SetTriangles(std::vector<std::uint32_t> triangles) {
    CheckWritable();
    if (triangles.size() % 3 != 0) {
        throw std::invalid_argument(
            Format("Mesh {0}: {1} triangle indices is not a multiple of 3", name_, triangles.size()));
    }
    // With 4 vertices, indices 0 to 3 pass and 4 throws. The checks come before the move, so a
    // rejected list leaves the old triangles and the version untouched.
    for (std::uint32_t index : triangles) {
        if (index >= vertices_.size()) {
            throw std::invalid_argument(Format("Mesh {0}: triangle index {1} is out of range ({2} vertices)",
                                               name_, index, vertices_.size()));
        }
    }
    triangles_ = std::move(triangles);
    Changed();
}

void Mesh::Clear() {
    CheckWritable();
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
    triangles_.clear();
    boneWeights_.clear();
    bounds_ = {};
    Changed();
}

void Mesh::RecalculateNormals() {
    CheckWritable();
    normals_.assign(vertices_.size(), Vector3(0.0f));
    for (std::size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        const std::uint32_t a = triangles_[i];
        const std::uint32_t b = triangles_[i + 1];
        const std::uint32_t c = triangles_[i + 2];
        // The cross product is left unnormalised so that larger faces weigh more at shared
        // vertices: edges (2,0,0) and (0,1,0) give (0,0,2), twice the triangle's area of 1.
        const Vector3 faceNormal = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        normals_[a] += faceNormal;
        normals_[b] += faceNormal;
        normals_[c] += faceNormal;
    }
    for (Vector3& normal : normals_) {
        const float length = glm::length(normal);
        // The sum is zero for a vertex that no triangle uses or whose faces cancel out; it points
        // up instead of becoming NaN.
        normal = length > 0.0f ? normal / length : Vectors::up;
    }
    Changed();
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    // Starting from a real vertex keeps the origin out of the box: x values 5 and 7 give 5 to 7,
    // not 0 to 7.
    Vector3 low = vertices_.front();
    Vector3 high = vertices_.front();
    for (const Vector3& vertex : vertices_) {
        low = glm::min(low, vertex);
        high = glm::max(high, vertex);
    }
    bounds_ = Bounds::MinMax(low, high);
}

void Mesh::Changed() {
    // Renaming a mesh does not pass through here, so it causes no new upload.
    ++version_;
}

void Mesh::CheckWritable() const {
    if (readOnly_) {
        throw std::logic_error(
            Format("Mesh {0} is a shared primitive; use Mesh::CreatePrimitive for a copy "
                   "that can change",
                   name_));
    }
}

}  // namespace Engine

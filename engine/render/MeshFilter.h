#pragma once

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace Engine {

// Holds the mesh that the MeshRenderer on the same object draws.
class MeshFilter : public Component {
public:
    MeshFilter() = default;
    explicit MeshFilter(std::shared_ptr<Mesh> mesh) : mesh_(std::move(mesh)) {}
    explicit MeshFilter(PrimitiveType primitive) : mesh_(Mesh::GetPrimitive(primitive)) {}

    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
    // A mesh this filter may change: a shared primitive is first replaced by a copy of it.
    Mesh* mesh();

private:
    std::shared_ptr<Mesh> mesh_;
};

}  // namespace Engine

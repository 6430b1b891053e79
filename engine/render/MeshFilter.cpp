/*
 * Gives a filter a mesh to edit, creating one when there is none and copying a read-only
 * primitive; a writable mesh is returned as it is, even if shared.
 */
#include "engine/render/MeshFilter.h"

namespace Engine {

Mesh* MeshFilter::mesh() {
    if (!mesh_) {
        mesh_ = std::make_shared<Mesh>();
    } else if (mesh_->isReadOnly()) {
        auto copy = std::make_shared<Mesh>();
        copy->SetName(mesh_->name());
        copy->SetVertices(mesh_->vertices());
        copy->SetNormals(mesh_->normals());
        copy->SetUVs(mesh_->uv());
        copy->SetColors(mesh_->colors());
        // Must follow SetVertices, which supplies the count these indices are checked against.
        copy->SetTriangles(mesh_->triangles());
        mesh_ = std::move(copy);
    }
    return mesh_.get();
}

}  // namespace Engine

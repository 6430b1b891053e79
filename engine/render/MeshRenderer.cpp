/*
 * Draws the mesh of the MeshFilter on the same object, looking it up on each call so that a
 * swapped mesh or filter takes effect without any notification.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawCollector.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"

namespace Engine {

const Mesh* MeshRenderer::FindMesh() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh().get() : nullptr;
}

Bounds MeshRenderer::bounds() const {
    const Mesh* mesh = FindMesh();
    if (!mesh) {
        // Without a mesh the bounds shrink to a point at the object's position.
        return {transform()->position(), Vector3(0.0f)};
    }
    return mesh->bounds().Transformed(transform()->localToWorldMatrix());
}

void MeshRenderer::Collect(DrawCollector& collector) {
    const Mesh* mesh = FindMesh();
    if (!mesh || mesh->triangles().empty()) {
        return;
    }
    const Matrix4x4 model = transform()->localToWorldMatrix();
    // Each material submits the whole mesh again, so two materials give two draws and an empty
    // list gives none. Entries must not be null.
    for (const auto& each : sharedMaterials()) {
        collector.AddMesh(*mesh, *each, propertyBlock(), model, *this);
    }
}

}  // namespace Engine

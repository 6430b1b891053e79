#pragma once

#include "engine/render/RendererComponent.h"

namespace Engine {

class Mesh;
class MeshFilter;

// Draws the mesh of the MeshFilter on its object, once per material. Renderers sharing a mesh and a
// material are drawn instanced, each with its own property-block colours.
class MeshRenderer : public RendererComponent {
public:
    MeshRenderer() = default;

    Bounds bounds() const override;
    void Collect(DrawCollector& collector) override;

private:
    const Mesh* FindMesh() const;
};

}  // namespace Engine

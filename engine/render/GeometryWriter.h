#pragma once

#include <optional>

#include "engine/render/DrawList.h"

namespace Engine {

// Appends textured triangles to a camera pass in drawing order. Consecutive triangles with the same
// texture, material, scissor and depth test share one batch (one draw call).
class GeometryWriter {
public:
    GeometryWriter(FrameDrawList& frame, CameraPass& pass) : frame_(frame), pass_(pass) {}

    const CameraPass& pass() const { return pass_; }

    void SetTexture(const Texture2D* texture) { texture_ = texture; }
    void SetMaterial(const Material* material) { material_ = material; }
    void SetScissor(std::optional<Rect> scissor) { scissor_ = scissor; }
    void SetDepthTest(bool depthTest) { depthTest_ = depthTest; }

    std::uint32_t AddVertex(const GeometryVertex& vertex);
    // Appends `count` vertices to fill in through VertexAt; returns the first one's index.
    std::uint32_t ReserveVertices(std::size_t count);
    GeometryVertex* VertexAt(std::uint32_t index) { return frame_.vertices.data() + index; }
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // Corners in order around the quad.
    void AddQuad(const GeometryVertex& a, const GeometryVertex& b, const GeometryVertex& c,
                 const GeometryVertex& d);
    // Indices relative to the first of `vertices`.
    void AddMesh(const std::vector<GeometryVertex>& vertices, const std::vector<std::uint32_t>& indices);
    // Appends existing frame indices (already pointing at frame vertices).
    void AddIndices(const std::uint32_t* indices, std::size_t count);

private:
    GeometryBatch& CurrentBatch();

    FrameDrawList& frame_;
    CameraPass& pass_;
    const Texture2D* texture_ = nullptr;
    const Material* material_ = nullptr;
    std::optional<Rect> scissor_;
    bool depthTest_ = true;
};

}  // namespace Engine

#pragma once

#include <array>
#include <vector>

#include "engine/render/Bounds.h"
#include "engine/render/DrawList.h"

namespace Engine {

class Camera;
class Material;
class MaterialPropertyBlock;
class Mesh;
class RendererComponent;

// Gathers the draws of one camera, then sorts them into batches: opaque draws grouped by material and
// mesh (instanced), transparent draws back to front.
class DrawCollector {
public:
    DrawCollector(const Camera& camera, const Matrix4x4& viewProjection, FrameDrawList& frame);

    const Camera& camera() const { return camera_; }
    const Vector3& cameraPosition() const { return cameraPosition_; }
    const Vector3& cameraForward() const { return cameraForward_; }

    // False when the box lies wholly outside the camera's view.
    bool IsVisible(const Bounds& worldBounds) const;

    void AddMesh(const Mesh& mesh, const Material& material, const MaterialPropertyBlock& block,
                 const Matrix4x4& model, const RendererComponent& owner);
    // World-space triangles drawn in the transparent pass; indices are relative to the first vertex.
    void AddGeometry(const Texture2D* texture, const std::vector<GeometryVertex>& vertices,
                     const std::vector<std::uint32_t>& indices, const RendererComponent& owner);

    // Flat decals on the ground (blob shadows, rings), in world space; indices are relative to the first
    // vertex. All of a camera's decals draw in one batch right after the opaque meshes: depth-tested,
    // writing no depth, sampling GroundDecals::Texture().
    void AddGround(const GeometryVertex* vertices, std::size_t vertexCount, const std::uint32_t* indices,
                   std::size_t indexCount);

    // Sorts what was gathered and appends the batches to the pass.
    void Finish(CameraPass& pass);

private:
    struct MeshDraw {
        const Mesh* mesh;
        const Material* material;
        const Texture2D* texture;
        MeshInstance instance;
        float depth;
        int queue;
        int order;
        std::uint32_t owner;
    };
    struct GeometryDraw {
        const Texture2D* texture;
        std::uint32_t firstIndex;  // into scratchIndices_
        std::uint32_t indexCount;
        float depth;
        int order;
        std::uint32_t owner;
    };
    struct TransparentItem {
        bool isMesh;
        std::size_t index;
        int queue;
        int order;
        float depth;
        std::uint32_t owner;
    };

    float DepthOf(const Vector3& point) const;
    void EmitOpaque(CameraPass& pass);
    void EmitGround(CameraPass& pass);
    void EmitTransparent(CameraPass& pass);
    void EmitMeshRun(CameraPass& pass, const std::vector<const MeshDraw*>& run);

    const Camera& camera_;
    FrameDrawList& frame_;
    Vector3 cameraPosition_;
    Vector3 cameraForward_;
    std::array<Vector4, 6> planes_;
    std::vector<MeshDraw> opaque_;
    std::vector<MeshDraw> transparentMeshes_;
    std::vector<GeometryDraw> geometry_;
    std::vector<std::uint32_t> scratchIndices_;
    std::vector<std::uint32_t> groundIndices_;  // into the frame's vertices
};

}  // namespace Engine

#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Types.h"
#include "engine/render/RendererComponent.h"
#include "engine/scene/Ref.h"

namespace Engine {

class Mesh;
class Transform;

// Draws a mesh whose vertices follow bones: each frame the bones' world matrices times their inverse
// bind matrices are handed to the skinning shader. Bounds follow the bones, from the box of the
// vertices each bone carries.
class SkinnedMeshRenderer : public RendererComponent {
public:
    SkinnedMeshRenderer() = default;

    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    // The mesh must carry bone weights whose joints index `bones`; a mesh swap keeps the bones.
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    // Swaps in another mesh made for the same skin (a variant's look), keeping the bones and the pose.
    // Throws std::invalid_argument for a mesh without bone weights or with a joint the bones lack.
    void SetMesh(std::shared_ptr<Mesh> mesh);
    const std::vector<Ref<Transform>>& bones() const { return bones_; }
    void SetBones(std::vector<Transform*> bones, std::vector<Matrix4x4> inverseBindMatrices);
    Transform* rootBone() const { return rootBone_.Get(); }
    void SetRootBone(Transform* bone) { rootBone_ = Ref<Transform>(bone); }

    // World-space skinning matrices of the current pose (bone world matrix x inverse bind matrix).
    void ComputeJointMatrices(std::vector<Matrix4x4>& out) const;
    // A vertex of the mesh as the current pose places it (CPU reference of the shader's sum).
    Vector3 SkinnedVertex(int index) const;

    Bounds bounds() const override;
    void Collect(DrawCollector& collector) override;

private:
    void ComputeBoneBoxes();

    std::shared_ptr<Mesh> mesh_;
    std::vector<Ref<Transform>> bones_;
    std::vector<Matrix4x4> inverseBindMatrices_;
    Ref<Transform> rootBone_;
    // Per bone, the box (in mesh space) of the vertices it moves; its joint matrix carries it along.
    std::vector<Bounds> boneBoxes_;
    std::vector<Matrix4x4> scratch_;
};

}  // namespace Engine

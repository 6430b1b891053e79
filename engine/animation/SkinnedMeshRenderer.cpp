/*
 * Skins a mesh to a list of bones and submits it for drawing when its bounds are visible. Bones,
 * inverse bind matrices and bone boxes are parallel arrays indexed by joint, and must keep the
 * same length. Changing the mesh or the bones rebuilds the boxes in mesh space; the joint matrices
 * are computed anew from the bones' transforms whenever they are needed, so bounds and drawing
 * follow the current pose.
 */
#include "engine/animation/SkinnedMeshRenderer.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/render/DrawCollector.h"
#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Engine {

void SkinnedMeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    ComputeBoneBoxes();
}

// The bones must be set first, because joints are checked against their count. All checks come
// before the swap, so a throw leaves the old mesh in place. Joints with zero weight are ignored,
// as they move nothing.
void SkinnedMeshRenderer::SetMesh(std::shared_ptr<Mesh> mesh) {
    if (!mesh || mesh->boneWeights().empty()) {
        throw std::invalid_argument("a skinned mesh renderer takes only a mesh with bone weights");
    }
    for (const BoneWeight& weight : mesh->boneWeights()) {
        for (int k = 0; k < 4; ++k) {
            if (weight.weights[k] > 0.0f && weight.joints[static_cast<std::size_t>(k)] >= bones_.size()) {
                throw std::invalid_argument("mesh \"" + mesh->name() + "\" uses joint " +
                                            std::to_string(weight.joints[static_cast<std::size_t>(k)]) +
                                            " of a skin of " + std::to_string(bones_.size()) + " bones");
            }
        }
    }
    SetSharedMesh(std::move(mesh));
}

void SkinnedMeshRenderer::SetBones(std::vector<Transform*> bones,
                                   std::vector<Matrix4x4> inverseBindMatrices) {
    bones_.assign(bones.begin(), bones.end());
    inverseBindMatrices_ = std::move(inverseBindMatrices);
    // Missing matrices become identity and surplus ones are dropped, so every joint has exactly
    // one.
    inverseBindMatrices_.resize(bones_.size(), Matrix4x4(1.0f));
    ComputeBoneBoxes();
}

// A vertex widens the box of each bone that moves it, so boxes may overlap. Starting from inverted
// limits lets the first vertex set both corners.
void SkinnedMeshRenderer::ComputeBoneBoxes() {
    constexpr float kHuge = std::numeric_limits<float>::max();
    std::vector<Vector3> low(bones_.size(), Vector3(kHuge));
    std::vector<Vector3> high(bones_.size(), Vector3(-kHuge));
    if (mesh_) {
        const auto& weights = mesh_->boneWeights();
        const auto& vertices = mesh_->vertices();
        for (std::size_t v = 0; v < std::min(weights.size(), vertices.size()); ++v) {
            for (int k = 0; k < 4; ++k) {
                const std::size_t joint = weights[v].joints[static_cast<std::size_t>(k)];
                if (weights[v].weights[k] <= 0.0f || joint >= bones_.size()) {
                    continue;
                }
                low[joint] = glm::min(low[joint], vertices[v]);
                high[joint] = glm::max(high[joint], vertices[v]);
            }
        }
    }
    boneBoxes_.assign(bones_.size(), Bounds{});
    for (std::size_t joint = 0; joint < bones_.size(); ++joint) {
        // A single vertex gives equal corners and still counts as a box; only a bone without
        // vertices keeps the inverted limits. Its negative extents are the mark bounds() skips.
        if (low[joint].x <= high[joint].x) {
            boneBoxes_[joint] = Bounds::MinMax(low[joint], high[joint]);
        } else {
            boneBoxes_[joint].extents = Vector3(-1.0f);  // carries no vertex
        }
    }
}

void SkinnedMeshRenderer::ComputeJointMatrices(std::vector<Matrix4x4>& out) const {
    out.resize(bones_.size());
    for (std::size_t joint = 0; joint < bones_.size(); ++joint) {
        const Transform* bone = bones_[joint].Get();
        // A null bone gets identity, which keeps later joints at their index and leaves its
        // vertices at their mesh-space coordinates.
        out[joint] = bone ? bone->localToWorldMatrix() * inverseBindMatrices_[joint] : Matrix4x4(1.0f);
    }
}

Vector3 SkinnedMeshRenderer::SkinnedVertex(int index) const {
    std::vector<Matrix4x4> joints;
    ComputeJointMatrices(joints);
    const auto vertex = static_cast<std::size_t>(index);
    // Needs a mesh; at() throws for an index out of range, including a negative one, which the
    // cast turns into a huge value.
    const BoneWeight& weight = mesh_->boneWeights().at(vertex);
    Matrix4x4 blended(0.0f);
    for (int k = 0; k < 4; ++k) {
        const std::size_t joint = weight.joints[static_cast<std::size_t>(k)];
        if (joint < joints.size()) {
            // With weights 0.75 and 0.25 on joints shifted by 0 and 4 along x, the vertex moves by
            // 1.
            blended += weight.weights[k] * joints[joint];
        }
    }
    return Vector3(blended * Vector4(mesh_->vertices().at(vertex), 1.0f));
}

// Merges the moved bone boxes instead of skinning every vertex, so the cost grows with the bones.
// The result may be larger than the posed mesh.
Bounds SkinnedMeshRenderer::bounds() const {
    std::vector<Matrix4x4> joints;
    ComputeJointMatrices(joints);
    Vector3 low(std::numeric_limits<float>::max());
    Vector3 high(-std::numeric_limits<float>::max());
    for (std::size_t joint = 0; joint < joints.size(); ++joint) {
        if (boneBoxes_[joint].extents.x < 0.0f) {
            continue;
        }
        const Bounds box = boneBoxes_[joint].Transformed(joints[joint]);
        low = glm::min(low, box.min());
        high = glm::max(high, box.max());
    }
    // No bone carries a vertex, so the bounds shrink to a point at the object's position.
    if (low.x > high.x) {
        return {transform()->position(), Vector3(0.0f)};
    }
    return Bounds::MinMax(low, high);
}

void SkinnedMeshRenderer::Collect(DrawCollector& collector) {
    if (!mesh_ || mesh_->triangles().empty() || bones_.empty()) {
        return;
    }
    const Bounds world = bounds();
    if (!collector.IsVisible(world)) {
        return;
    }
    // Filled only after the visibility test; the member vector keeps its storage between calls.
    ComputeJointMatrices(scratch_);
    for (const auto& each : sharedMaterials()) {
        // One submission per material, all sharing the same matrices and bounds.
        collector.AddSkinnedMesh(*mesh_, *each, propertyBlock(), scratch_, world, *this);
    }
}

}  // namespace Engine

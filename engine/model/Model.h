#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Types.h"
#include "engine/model/RagdollDescription.h"

namespace Engine {

class AnimationClip;
class GameObject;
class Material;
class Mesh;
class Transform;

// A loaded glTF model: its node tree, meshes, materials, skins, clips and ragdoll description. One
// model is shared by every object instantiated from it.
class Model {
public:
    struct Node {
        std::string name;
        int parent = -1;
        std::vector<int> children;
        Vector3 position{0.0f};
        Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
        Vector3 scale{1.0f};
        int mesh = -1;
        int skin = -1;
        std::optional<RagdollBodyDescription> ragdoll;
    };
    struct Primitive {
        std::shared_ptr<Mesh> mesh;
        int material = -1;  // -1: the default material
    };
    struct Skin {
        std::vector<int> joints;  // node indices
        std::vector<Matrix4x4> inverseBindMatrices;
    };

    std::string name;
    std::vector<Node> nodes;
    std::vector<int> roots;
    std::vector<std::vector<Primitive>> meshes;
    std::vector<std::shared_ptr<Material>> materials;
    std::vector<Skin> skins;
    std::vector<std::shared_ptr<AnimationClip>> clips;

    std::shared_ptr<AnimationClip> FindClip(const std::string& clipName) const;
    // The node's path below the instantiated root, as Transform::Find reads it.
    std::string PathOf(int node) const;
    bool HasRagdoll() const;

    // Builds the node tree as objects under one root named after the model: mesh renderers for plain
    // meshes, skinned mesh renderers for skinned ones, and (on the ragdoll layer) the ragdoll's bodies,
    // colliders and joints, switched off until a Ragdoll switches them on.
    GameObject* Instantiate(Transform* parent = nullptr) const;
    // The same tree built under an existing object, which stands for the model's root.
    void BuildUnder(GameObject& root) const;
    // The mesh of the first skinned node, for a renderer of another model on the same skin (a variant's
    // look swapped in). Throws ModelError when the model has none.
    std::shared_ptr<Mesh> SkinnedMesh() const;

    static const std::shared_ptr<Material>& DefaultMaterial();

private:
    void BuildNode(int index, Transform* parent, std::vector<Transform*>& built) const;
    void AttachRenderers(int index, const std::vector<Transform*>& built) const;
    void AttachRagdollBody(int index, const std::vector<Transform*>& built) const;
};

}  // namespace Engine

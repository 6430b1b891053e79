#pragma once

#include <map>
#include <string>

#include "engine/model/GltfBuilder.h"
#include "tools/model-gen/ModelDescription.h"

namespace ModelGen {

// Turns a model description and its rig into a glTF document: one node per bone and attachment, one
// skinned mesh "Body" with every part's vertices on its part's bone, the ragdoll as node extras and
// the clips with their loop flag and events as animation extras. Throws std::runtime_error naming
// the bad entry.
class ModelAssembler {
public:
    ModelAssembler(const ModelDescription& model, const RigDescription& rig);

    Engine::GltfBuilder& Build();

private:
    void AddBones();
    void AddAttachments();
    void AddBody();
    void AddRagdoll();
    void AddClip(const ClipDescription& clip);
    int BoneIndex(const std::string& name, const std::string& where) const;
    Engine::Matrix4x4 BindMatrix(int bone) const;

    const ModelDescription& model_;
    const RigDescription& rig_;
    Engine::GltfBuilder builder_;
    std::map<std::string, int> nodeOfBone_;
};

}  // namespace ModelGen

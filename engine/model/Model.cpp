/*
 * Turns a model's flat arrays of nodes, meshes, skins and materials into a hierarchy of
 * GameObjects, and answers lookups on the same data. Nodes refer to each other and to the other
 * arrays by index, and a negative index means none. Instantiate makes a root object and hands it
 * to BuildUnder, which creates the node objects first, then the renderers, then the ragdoll
 * bodies. These passes share `built`, which maps a node index to its Transform. Building leaves
 * the model unchanged, and its instances are handed the same meshes and materials.
 */
#include "engine/model/Model.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/model/ModelError.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConeTwistJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace Engine {

// The match is exact and case-sensitive. Of clips with the same name the first wins, and an
// unknown name gives null.
std::shared_ptr<AnimationClip> Model::FindClip(const std::string& clipName) const {
    for (const auto& clip : clips) {
        if (clip->name == clipName) {
            return clip;
        }
    }
    return nullptr;
}

// Climbs the parent links and prepends each name, so Head under Spine under Hips gives
// "Hips/Spine/Head". A negative node gives an empty path.
std::string Model::PathOf(int node) const {
    std::string path;
    for (int at = node; at >= 0; at = nodes[static_cast<std::size_t>(at)].parent) {
        const std::string& part = nodes[static_cast<std::size_t>(at)].name;
        path = path.empty() ? part : part + "/" + path;
    }
    return path;
}

bool Model::HasRagdoll() const {
    for (const Node& node : nodes) {
        if (node.ragdoll) {
            return true;
        }
    }
    return false;
}

const std::shared_ptr<Material>& Model::DefaultMaterial() {
    // Built on first use and then shared by all models, so a change to it shows on every primitive
    // without a material of its own.
    static const auto material = std::make_shared<Material>(ShaderKind::Lit, "Model Default");
    return material;
}

// A null parent leaves the new root unparented.
GameObject* Model::Instantiate(Transform* parent) const {
    GameObject* root = GameObject::Create(name.empty() ? "Model" : name);
    if (parent) {
        root->transform()->SetParent(parent, false);
    }
    BuildUnder(*root);
    return root;
}

// Returns the first primitive with bone weights on a node that has both a skin and a mesh. Throws
// ModelError rather than returning null.
std::shared_ptr<Mesh> Model::SkinnedMesh() const {
    for (const Node& node : nodes) {
        if (node.skin < 0 || node.mesh < 0) {
            continue;
        }
        for (const Primitive& primitive : meshes[static_cast<std::size_t>(node.mesh)]) {
            if (!primitive.mesh->boneWeights().empty()) {
                return primitive.mesh;
            }
        }
    }
    throw ModelError("model \"" + name + "\" has no skinned mesh");
}

void Model::BuildUnder(GameObject& root) const {
    // Entries stay null for nodes that can't be reached from `roots`, and the later passes skip
    // those.
    std::vector<Transform*> built(nodes.size(), nullptr);
    for (const int node : roots) {
        BuildNode(node, root.transform(), built);
    }
    // Needs the whole hierarchy in place, because a skin's joints may be nodes anywhere in it.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (built[i]) {
            AttachRenderers(static_cast<int>(i), built);
        }
    }
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (built[i] && nodes[i].ragdoll) {
            AttachRagdollBody(static_cast<int>(i), built);
        }
    }
}

// Creates the node's object in its parent's scene, then recurses. The child links must form a
// tree, since a cycle would never end.
void Model::BuildNode(int index, Transform* parent, std::vector<Transform*>& built) const {
    const Node& node = nodes[static_cast<std::size_t>(index)];
    GameObject* object = GameObject::Create(node.name, parent->gameObject()->scene());
    Transform* transform = object->transform();
    transform->SetParent(parent, false);
    transform->SetLocalPosition(node.position);
    transform->SetLocalRotation(node.rotation);
    transform->SetLocalScale(node.scale);
    built[static_cast<std::size_t>(index)] = transform;
    for (const int child : node.children) {
        BuildNode(child, transform, built);
    }
}

void Model::AttachRenderers(int index, const std::vector<Transform*>& built) const {
    const Node& node = nodes[static_cast<std::size_t>(index)];
    if (node.mesh < 0) {
        return;
    }
    GameObject* owner = built[static_cast<std::size_t>(index)]->gameObject();
    const auto& primitives = meshes[static_cast<std::size_t>(node.mesh)];
    for (std::size_t p = 0; p < primitives.size(); ++p) {
        GameObject* target = owner;
        // The first primitive sits on the node's own object and later ones get child objects: a
        // node "Arm" with three primitives gains "Arm.1" and "Arm.2".
        if (p > 0) {
            target = GameObject::Create(node.name + "." + std::to_string(p), owner->scene());
            target->transform()->SetParent(owner->transform(), false);
        }
        const Primitive& primitive = primitives[p];
        const std::shared_ptr<Material>& material =
            primitive.material >= 0 ? materials[static_cast<std::size_t>(primitive.material)]
                                    : DefaultMaterial();
        // A primitive without bone weights is drawn as a plain mesh even when its node has a skin.
        if (node.skin >= 0 && !primitive.mesh->boneWeights().empty()) {
            const Skin& skin = skins[static_cast<std::size_t>(node.skin)];
            std::vector<Transform*> bones;
            // Keeps the order of `skin.joints`, so that bone i pairs with inverse bind matrix i.
            // Joints {4, 2} give built[4], then built[2].
            for (const int joint : skin.joints) {
                bones.push_back(built[static_cast<std::size_t>(joint)]);
            }
            auto* renderer = target->AddComponent<SkinnedMeshRenderer>();
            renderer->SetBones(std::move(bones), skin.inverseBindMatrices);
            renderer->SetSharedMesh(primitive.mesh);
            // Read from `built` because `bones` has been moved from. The skin must have at least
            // one joint, as front() on an empty list is undefined.
            renderer->SetRootBone(built[static_cast<std::size_t>(skin.joints.front())]);
            renderer->SetSharedMaterial(material);
        } else {
            target->AddComponent<MeshFilter>(primitive.mesh);
            target->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
        }
    }
}

// The node must have a ragdoll description, which BuildUnder checks before calling.
void Model::AttachRagdollBody(int index, const std::vector<Transform*>& built) const {
    const Node& node = nodes[static_cast<std::size_t>(index)];
    const RagdollBodyDescription& description = *node.ragdoll;
    GameObject* object = built[static_cast<std::size_t>(index)]->gameObject();
    object->SetLayer(LayerMask::NameToLayer("Ragdoll"));
    auto* body = object->AddComponent<Rigidbody>();
    body->SetMass(description.mass);
    // The body starts kinematic, without gravity and with its collider disabled, so the simulation
    // doesn't move it until other code switches it over.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    if (description.shape == RagdollBodyDescription::Shape::Capsule) {
        auto* capsule = object->AddComponent<CapsuleCollider>();
        capsule->SetCenter(description.center);
        capsule->SetRadius(description.radius);
        capsule->SetHeight(description.height);
        capsule->SetDirection(description.direction);
        capsule->SetEnabled(false);
    } else {
        auto* box = object->AddComponent<BoxCollider>();
        box->SetCenter(description.center);
        box->SetSize(description.size);
        box->SetEnabled(false);
    }
    // Finds the nearest ancestor with a ragdoll description, passing over nodes without one. If
    // Hips and Chest have one but Spine between them doesn't, Chest is joined to Hips.
    int ancestor = node.parent;
    while (ancestor >= 0 && !nodes[static_cast<std::size_t>(ancestor)].ragdoll) {
        ancestor = nodes[static_cast<std::size_t>(ancestor)].parent;
    }
    // The topmost body has nothing to hang from, so it keeps its body and collider but gets no
    // joint.
    if (ancestor < 0 || description.joint == RagdollBodyDescription::JointKind::None) {
        return;
    }
    auto* connected = built[static_cast<std::size_t>(ancestor)]->gameObject()->GetComponent<Rigidbody>();
    Joint* joint = nullptr;
    if (description.joint == RagdollBodyDescription::JointKind::Hinge) {
        auto* hinge = object->AddComponent<HingeJoint>();
        hinge->SetLimits(description.minAngle, description.maxAngle);
        joint = hinge;
    } else {
        auto* coneTwist = object->AddComponent<ConeTwistJoint>();
        coneTwist->SetLimits(description.swingLimit1, description.swingLimit2, description.twistLimit);
        joint = coneTwist;
    }
    joint->SetAxis(description.axis);
    joint->SetConnectedBody(connected);
}

}  // namespace Engine

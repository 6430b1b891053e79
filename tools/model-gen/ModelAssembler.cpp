/*
 * Builds a glTF document step by step in one GltfBuilder, from descriptions that are already
 * flattened. Bones become nodes first, and nodeOfBone_ then ties each bone name to its node index
 * for the later steps. Parts are baked into one mesh in model space and bound to the bones by a
 * skin, while ragdoll bodies and clip events travel as extras. Clips come after the bones because
 * their position keys are added to the rest positions stored in the nodes. An unknown name or
 * value throws, leaving the document half built.
 */
#include "tools/model-gen/ModelAssembler.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

#include "tools/model-gen/ShapeBuilder.h"

namespace ModelGen {

using Engine::Matrix4x4;
using Engine::Quaternion;
using Engine::Vector3;

namespace {

// The descriptions give degrees and glm takes radians. glm's Euler constructor turns about x
// first, then y, then z.
Quaternion FromEuler(const Vector3& degrees) {
    return Quaternion(glm::radians(degrees));
}

std::vector<double> Components(const Vector3& v) {
    return {v.x, v.y, v.z};
}

// glTF stores a quaternion as x, y, z, w, while glm's constructor takes w first, so the components
// are picked by name.
std::vector<double> Components(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}

tinygltf::Value ToValue(const Vector3& v) {
    return tinygltf::Value(tinygltf::Value::Array{tinygltf::Value(static_cast<double>(v.x)),
                                                  tinygltf::Value(static_cast<double>(v.y)),
                                                  tinygltf::Value(static_cast<double>(v.z))});
}

tinygltf::Value Number(float value) {
    return tinygltf::Value(static_cast<double>(value));
}

}  // namespace

// Both descriptions are kept as references, so they must outlive the assembler's work.
ModelAssembler::ModelAssembler(const ModelDescription& model, const RigDescription& rig)
    : model_(model), rig_(rig) {}

// Finds only bones that AddBones has already registered. `where` describes the entry that asks, so
// the message points at the description rather than at this lookup.
int ModelAssembler::BoneIndex(const std::string& name, const std::string& where) const {
    const auto found = nodeOfBone_.find(name);
    if (found == nodeOfBone_.end()) {
        throw std::runtime_error(where + " names the unknown bone \"" + name + "\"");
    }
    return found->second;
}

// Gives the bone's rest transform in model space by walking up to the root and putting each
// ancestor's translation in front. Translations are enough because bones rest unrotated: a bone at
// y 0.5 under a root at y 1 ends at y 1.5. Every node on the way needs its three translation
// values set, which AddBones does.
Matrix4x4 ModelAssembler::BindMatrix(int bone) const {
    Matrix4x4 matrix(1.0f);
    for (int at = bone; at >= 0;) {
        const tinygltf::Node& node = builder_.document().nodes[static_cast<std::size_t>(at)];
        const Vector3 position(node.translation[0], node.translation[1], node.translation[2]);
        matrix = glm::translate(Matrix4x4(1.0f), position) * matrix;
        int parent = -1;
        // A glTF node lists its children but not its parent, so the parent is found by searching
        // all nodes. When no node lists this one, parent stays -1 and the walk ends.
        for (std::size_t i = 0; i < builder_.document().nodes.size(); ++i) {
            const auto& children = builder_.document().nodes[i].children;
            if (std::find(children.begin(), children.end(), at) != children.end()) {
                parent = static_cast<int>(i);
            }
        }
        at = parent;
    }
    return matrix;
}

void ModelAssembler::AddBones() {
    for (const BoneDescription& bone : rig_.bones) {
        if (nodeOfBone_.count(bone.name) != 0) {
            throw std::runtime_error("two bones are named \"" + bone.name + "\"");
        }
        // The parent is looked up among the bones added so far, so the rig must list a parent
        // before its children; a child listed first fails as naming an unknown bone.
        const int parent = bone.parent.empty() ? -1 : BoneIndex(bone.parent, "bone \"" + bone.name + "\"");
        const int node = builder_.AddNode(bone.name, parent);
        builder_.document().nodes[static_cast<std::size_t>(node)].translation = Components(bone.position);
        nodeOfBone_[bone.name] = node;
    }
}

void ModelAssembler::AddAttachments() {
    for (const AttachmentDescription& attachment : rig_.attachments) {
        const int parent = BoneIndex(attachment.bone, "attachment \"" + attachment.name + "\"");
        const int node = builder_.AddNode(attachment.name, parent);
        // The reference is taken after AddNode, since adding a node may move the node list in
        // memory. Attachment nodes are not entered in nodeOfBone_, so parts, ragdoll bodies and
        // tracks cannot name them.
        tinygltf::Node& added = builder_.document().nodes[static_cast<std::size_t>(node)];
        added.translation = Components(attachment.position);
        added.rotation = Components(FromEuler(attachment.rotation));
    }
}

void ModelAssembler::AddBody() {
    ShapeBuilder shapes;
    std::vector<int> joints;
    // JOINTS_0 refers to positions in the skin's joint list, not to node indices, so this map
    // translates from one to the other. Every rig bone becomes a joint, including those without
    // parts.
    std::map<int, std::uint16_t> jointOfNode;
    for (const BoneDescription& bone : rig_.bones) {
        const int node = nodeOfBone_.at(bone.name);
        jointOfNode[node] = static_cast<std::uint16_t>(joints.size());
        joints.push_back(node);
    }
    for (const PartDescription& part : model_.parts) {
        const int node = BoneIndex(part.bone, "a part");
        // Read from right to left: the part is turned about its own origin, moved by its offset,
        // then carried to the bone's rest place. The vertices therefore end up in model space, as
        // the inverse bind matrices below expect.
        const Matrix4x4 place = BindMatrix(node) * glm::translate(Matrix4x4(1.0f), part.offset) *
                                glm::mat4_cast(FromEuler(part.rotation));
        const std::uint16_t joint = jointOfNode.at(node);
        if (part.shape == "box") {
            shapes.AddBox(part.size, place, part.color, joint);
        } else if (part.shape == "cylinder") {
            // Three sides are the fewest that enclose a volume, so smaller counts are raised to
            // that; a sphere is raised to four below.
            shapes.AddCylinder(part.size.x, part.size.y, std::max(3, part.sides), place, part.color, joint);
        } else if (part.shape == "sphere") {
            shapes.AddSphere(part.size.x, std::max(4, part.sides), place, part.color, joint);
        } else {
            throw std::runtime_error("part on bone \"" + part.bone + "\" has the unknown shape \"" +
                                     part.shape + "\" (box, cylinder or sphere)");
        }
    }
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<float> colors;
    std::vector<std::array<std::uint16_t, 4>> vertexJoints;
    std::vector<float> weights;
    for (const ShapeBuilder::Vertex& vertex : shapes.vertices()) {
        positions.push_back(vertex.position);
        normals.push_back(vertex.normal);
        colors.insert(colors.end(), {vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a});
        // Each vertex follows exactly one bone: its first weight is 1 and the other three are 0.
        // Parts therefore move rigidly and do not bend at a joint.
        vertexJoints.push_back({vertex.joint, 0, 0, 0});
        weights.insert(weights.end(), {1.0f, 0.0f, 0.0f, 0.0f});
    }
    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    // glTF requires minimum and maximum values on the POSITION accessor, and this is the only
    // vertex attribute passed with the extra `true`.
    primitive.attributes["POSITION"] = builder_.AddVectors(positions, true);
    primitive.attributes["NORMAL"] = builder_.AddVectors(normals);
    primitive.attributes["COLOR_0"] = builder_.AddFloats(colors, 4);
    primitive.attributes["JOINTS_0"] = builder_.AddJoints(vertexJoints);
    primitive.attributes["WEIGHTS_0"] = builder_.AddFloats(weights, 4);
    primitive.indices = builder_.AddIndices(shapes.indices());
    // Material 0 here, and mesh 0 and skin 0 on the Body node, are fixed indices. They hold
    // because this method adds the document's first material, mesh and skin, so anything that adds
    // one earlier has to change them.
    primitive.material = 0;
    tinygltf::Material material;
    material.name = model_.name;
    // glTF multiplies the base colour by COLOR_0, so a white factor lets the part colours through
    // unchanged.
    material.pbrMetallicRoughness.baseColorFactor = {1.0, 1.0, 1.0, 1.0};
    builder_.document().materials.push_back(material);
    tinygltf::Mesh mesh;
    mesh.name = model_.name;
    mesh.primitives.push_back(primitive);
    builder_.document().meshes.push_back(mesh);

    // Each matrix takes a model-space vertex back into its bone's space: for a bone resting at y
    // 1.5 it moves the vertex down by 1.5. At rest this cancels the bone's own transform and the
    // mesh looks as built. The matrices must stay in the same order as `joints`, because the skin
    // pairs them by position.
    std::vector<Matrix4x4> inverseBind;
    for (const int node : joints) {
        inverseBind.push_back(glm::inverse(BindMatrix(node)));
    }
    tinygltf::Skin skin;
    skin.joints = joints;
    skin.inverseBindMatrices = builder_.AddMatrices(inverseBind);
    builder_.document().skins.push_back(skin);
    const int body = builder_.AddNode("Body");
    builder_.document().nodes[static_cast<std::size_t>(body)].mesh = 0;
    builder_.document().nodes[static_cast<std::size_t>(body)].skin = 0;
}

void ModelAssembler::AddRagdoll() {
    for (const RagdollBodyEntry& entry : rig_.ragdoll) {
        const int node = BoneIndex(entry.bone, "a ragdoll body");
        tinygltf::Value::Object body{
            {"shape", tinygltf::Value(entry.shape)},
            {"center", ToValue(entry.center)},
            {"radius", Number(entry.radius)},
            {"height", Number(entry.height)},
            {"direction", tinygltf::Value(entry.direction)},
            {"size", ToValue(entry.size)},
            {"mass", Number(entry.mass)},
            {"joint", tinygltf::Value(entry.joint)},
            {"axis", ToValue(entry.axis)},
            {"minAngle", Number(entry.minAngle)},
            {"maxAngle", Number(entry.maxAngle)},
            {"swingLimit1", Number(entry.swingLimit1)},
            {"swingLimit2", Number(entry.swingLimit2)},
            {"twistLimit", Number(entry.twistLimit)},
        };
        // The extras are assigned as a whole, so a bone carries one ragdoll body; a later entry
        // for the same bone replaces the earlier one.
        builder_.document().nodes[static_cast<std::size_t>(node)].extras =
            tinygltf::Value(tinygltf::Value::Object{{"ragdoll", tinygltf::Value(body)}});
    }
}

// Each track becomes one sampler and one channel, so a bone that both turns and moves needs two
// tracks.
void ModelAssembler::AddClip(const ClipDescription& clip) {
    tinygltf::Animation animation;
    animation.name = clip.name;
    for (const TrackDescription& track : clip.tracks) {
        const std::string where = "clip \"" + clip.name + "\"";
        const int node = BoneIndex(track.bone, where);
        // Refusing empty tracks also means each track passes the property check in the key loop
        // below at least once.
        if (track.keys.empty()) {
            throw std::runtime_error(where + " has a track of \"" + track.bone + "\" without keys");
        }
        const tinygltf::Node& bone = builder_.document().nodes[static_cast<std::size_t>(node)];
        // An animated translation replaces the node's own in glTF instead of adding to it, so
        // position keys are added to the rest position: rest y 1.0 with a key of 0.1 is stored as
        // 1.1.
        const Vector3 rest(bone.translation[0], bone.translation[1], bone.translation[2]);
        const bool cubic = track.interpolation == "cubic";
        std::vector<float> times;
        std::vector<float> values;
        const bool rotation = track.property == "rotation";
        for (const KeyDescription& key : track.keys) {
            // Times are stored in the order listed, and glTF requires them to increase strictly,
            // so the description has to list its keys in ascending time.
            times.push_back(key.time);
            std::vector<float> value;
            if (rotation) {
                const Quaternion q = FromEuler(key.value);
                value = {q.x, q.y, q.z, q.w};
            } else if (track.property == "position") {
                const Vector3 p = rest + key.value;
                value = {p.x, p.y, p.z};
            } else if (track.property == "scale") {
                value = {key.value.x, key.value.y, key.value.z};
            } else {
                throw std::runtime_error(where + " animates the unknown property \"" + track.property + "\"");
            }
            // CUBICSPLINE output holds an in tangent, the value and an out tangent for each key.
            // Zero tangents make the motion ease in and out at every key. Two position keys thus
            // give 2 times and 18 floats; with the other interpolations they give 6 floats.
            const std::vector<float> flat(value.size(), 0.0f);
            if (cubic) {
                values.insert(values.end(), flat.begin(), flat.end());  // in tangent
            }
            values.insert(values.end(), value.begin(), value.end());
            if (cubic) {
                values.insert(values.end(), flat.begin(), flat.end());  // out tangent
            }
        }
        tinygltf::AnimationSampler sampler;
        sampler.input = builder_.AddFloats(times, 1, true);
        sampler.output = builder_.AddFloats(values, rotation ? 4 : 3);
        if (track.interpolation == "step") {
            sampler.interpolation = "STEP";
        } else if (track.interpolation == "linear") {
            sampler.interpolation = "LINEAR";
        } else if (cubic) {
            sampler.interpolation = "CUBICSPLINE";
        } else {
            throw std::runtime_error(where + " has the unknown interpolation \"" + track.interpolation +
                                     "\"");
        }
        tinygltf::AnimationChannel channel;
        // Taken before the sampler is appended, so the current count is the index it is about to
        // get.
        channel.sampler = static_cast<int>(animation.samplers.size());
        channel.target_node = node;
        // The description's "position" is called "translation" in glTF. The last case can only be
        // scale, as other names have thrown in the key loop.
        channel.target_path = rotation ? "rotation" : track.property == "position" ? "translation" : "scale";
        animation.samplers.push_back(sampler);
        animation.channels.push_back(channel);
    }
    // glTF animations have no events or loop flag of their own, so both go into the extras. The
    // events array is written even when it is empty.
    tinygltf::Value::Array events;
    for (const EventDescription& event : clip.events) {
        events.push_back(tinygltf::Value(tinygltf::Value::Object{
            {"time", Number(event.time)},
            {"function", tinygltf::Value(event.function)},
            {"string", tinygltf::Value(event.stringParameter)},
            {"float", Number(event.floatParameter)},
            {"int", tinygltf::Value(event.intParameter)},
        }));
    }
    animation.extras = tinygltf::Value(
        tinygltf::Value::Object{{"loop", tinygltf::Value(clip.loop)}, {"events", tinygltf::Value(events)}});
    builder_.document().animations.push_back(animation);
}

// AddBones has to come first, since every later step looks bones up by name. The result is a
// reference to the assembler's own builder, so it is valid only as long as the assembler. Build is
// meant to run once per assembler: a second run over a rig with bones throws in AddBones, where
// the names are already taken.
Engine::GltfBuilder& ModelAssembler::Build() {
    AddBones();
    AddAttachments();
    AddBody();
    AddRagdoll();
    for (const ClipDescription& clip : rig_.clips) {
        AddClip(clip);
    }
    return builder_;
}

}  // namespace ModelGen

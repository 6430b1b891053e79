/*
 * Turns the bytes of a binary glTF file into an engine Model; a reference or value that fails a
 * check ends the load with a ModelError naming the file. LoadFile reads the bytes and hands them
 * to LoadMemory, which has tinygltf parse them and then runs a GltfReader over the parsed
 * document. The reader fills the Model in a fixed order, because later steps index into what
 * earlier ones built. Vertex, index, matrix and key data is reached through accessors, whose
 * extent is checked before a byte is read.
 */
#include "engine/model/GltfLoader.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/animation/AnimationClip.h"
#include "engine/model/Model.h"
#include "engine/model/ModelError.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"
#include "engine/util/Format.h"

namespace Engine {

namespace {

// More elements than any accessor of the game's models holds by far; a larger count is a damaged file,
// refused before anything is allocated for it.
constexpr std::size_t kMaxElements = std::size_t{1} << 22;

// Reads one glTF document into a Model, checking each reference before following it.
class GltfReader {
public:
    // Keeps a reference to the document, which must therefore outlive the reader. The file name
    // serves as the prefix of error messages.
    GltfReader(const tinygltf::Model& gltf, std::string file) : gltf_(gltf), file_(std::move(file)) {}

    std::shared_ptr<Model> Read();

private:
    // Being noreturn, it lets callers carry on below a failed check without a fallback value or a
    // return.
    [[noreturn]] void Fail(const std::string& what) const { throw ModelError(file_ + ": " + what); }

    // Looks up a list entry by an index taken from the file. The -1 that tinygltf uses for
    // "absent" is refused like an index past the end, so optional references are tested for >= 0
    // before coming here. Some callers drop the result and want just the check.
    template <typename T>
    const T& At(const std::vector<T>& list, int index, const char* kind) const {
        if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
            Fail(Format("{0} {1} does not exist", kind, index));
        }
        return list[static_cast<std::size_t>(index)];
    }

    // Every element of an accessor as up to four floats (normalised integers scaled to 0..1, plain
    // integers as their value).
    std::vector<Vector4> ReadAccessor(int index, std::initializer_list<int> types) const;
    std::vector<Matrix4x4> ReadMatrices(int index) const;
    std::vector<std::uint32_t> ReadIndices(int index, std::size_t vertexCount) const;

    void ReadNodes(Model& model) const;
    void ReadMaterials(Model& model) const;
    void ReadMeshes(Model& model) const;
    Model::Primitive ReadPrimitive(const tinygltf::Primitive& primitive, const std::string& meshName,
                                   int materialCount) const;
    void ReadSkins(Model& model) const;
    void CheckSkinnedMeshes(const Model& model) const;
    void ReadClips(Model& model) const;
    std::shared_ptr<AnimationClip> ReadClip(const tinygltf::Animation& animation, const Model& model) const;
    std::shared_ptr<Texture2D> ReadTexture(int textureIndex) const;
    RagdollBodyDescription ReadRagdoll(const nlohmann::json& json, const std::string& node) const;

    const tinygltf::Model& gltf_;
    std::string file_;
};

// Returns 0 for types that are not read here, such as 2x2 and 3x3 matrices; ReadAccessor takes 0
// as a reason to refuse the accessor.
int ComponentCount(int type) {
    switch (type) {
        case TINYGLTF_TYPE_SCALAR:
            return 1;
        case TINYGLTF_TYPE_VEC2:
            return 2;
        case TINYGLTF_TYPE_VEC3:
            return 3;
        case TINYGLTF_TYPE_VEC4:
            return 4;
        case TINYGLTF_TYPE_MAT4:
            return 16;
        default:
            return 0;
    }
}

// Size in bytes, with 0 for a component type that is not read here, such as double.
int ComponentSize(int componentType) {
    switch (componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE:
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return 1;
        case TINYGLTF_COMPONENT_TYPE_SHORT:
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return 2;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
            return 4;
        default:
            return 0;
    }
}

// Converts one stored component to float. The bytes are copied with memcpy because data need not
// be aligned for the type. Normalised signed integers have one value too many on the negative
// side: the byte -128 gives -128 / 127, about -1.008, which is raised to -1.
float ReadComponent(const unsigned char* data, int componentType, bool normalized) {
    switch (componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: {
            float value;
            std::memcpy(&value, data, sizeof value);
            return value;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return normalized ? static_cast<float>(*data) / 255.0f : static_cast<float>(*data);
        case TINYGLTF_COMPONENT_TYPE_BYTE: {
            const auto value = static_cast<float>(static_cast<signed char>(*data));
            return normalized ? std::max(value / 127.0f, -1.0f) : value;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
            std::uint16_t value;
            std::memcpy(&value, data, sizeof value);
            return normalized ? static_cast<float>(value) / 65535.0f : static_cast<float>(value);
        }
        case TINYGLTF_COMPONENT_TYPE_SHORT: {
            std::int16_t value;
            std::memcpy(&value, data, sizeof value);
            return normalized ? std::max(static_cast<float>(value) / 32767.0f, -1.0f)
                              : static_cast<float>(value);
        }
        // A float holds whole numbers exactly up to 2^24. Vertex counts stay within kMaxElements,
        // 2^22, so valid indices survive this conversion unchanged.
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
            std::uint32_t value;
            std::memcpy(&value, data, sizeof value);
            return static_cast<float>(value);
        }
        default:
            return 0.0f;
    }
}

// Checks the accessor, its view and its buffer in turn, then expands each element into a Vector4.
// Components the type lacks stay 0, so a VEC3 comes back with w = 0. Callers name the element
// types they accept, and anything else is refused.
std::vector<Vector4> GltfReader::ReadAccessor(int index, std::initializer_list<int> types) const {
    const tinygltf::Accessor& accessor = At(gltf_.accessors, index, "accessor");
    const std::string name = Format("accessor {0}", index);
    if (std::find(types.begin(), types.end(), accessor.type) == types.end()) {
        Fail(name + " has the wrong element type");
    }
    // A sparse accessor keeps replacement values in separate views; reading just the base data
    // would silently give wrong values.
    if (accessor.sparse.isSparse) {
        Fail(name + " is sparse, which is not supported");
    }
    const int components = ComponentCount(accessor.type);
    const int componentSize = ComponentSize(accessor.componentType);
    if (components == 0 || componentSize == 0) {
        Fail(name + " has an unknown component type");
    }
    const auto elementSize = static_cast<std::size_t>(components * componentSize);
    if (accessor.count > kMaxElements) {
        Fail(Format("{0} has {1} elements, more than a model may hold", name, accessor.count));
    }
    if (accessor.bufferView < 0) {
        return std::vector<Vector4>(accessor.count, Vector4(0.0f));  // all zeros, as the format defines
    }
    const tinygltf::BufferView& view = At(gltf_.bufferViews, accessor.bufferView, "buffer view");
    const tinygltf::Buffer& buffer = At(gltf_.buffers, view.buffer, "buffer");
    // A stride of 0 means the elements are tightly packed; otherwise other data may lie between
    // them.
    const std::size_t stride = view.byteStride != 0 ? view.byteStride : elementSize;
    // The offset is compared first, so the subtraction in the last test cannot wrap below zero.
    if (stride < elementSize || view.byteOffset > buffer.data.size() ||
        view.byteLength > buffer.data.size() - view.byteOffset) {
        Fail(name + " reads outside its buffer");
    }
    // With no elements, count - 1 would wrap around to a huge number, so the extent is checked
    // just for a count above 0.
    if (accessor.count > 0) {
        // The end of the last element: offset 4, 3 elements and stride 12 with 12-byte elements
        // give 4 + 24 + 12 = 40, so the view needs 40 bytes. The sum may wrap for huge inputs, but
        // the first two tests below then fail: they hold both the offset and (count - 1) * stride
        // within byteLength.
        const std::size_t last = accessor.byteOffset + (accessor.count - 1) * stride + elementSize;
        if (accessor.byteOffset > view.byteLength || (accessor.count - 1) > view.byteLength / stride ||
            last > view.byteLength) {
            Fail(name + " reads outside its buffer view");
        }
    }
    std::vector<Vector4> values(accessor.count, Vector4(0.0f));
    const unsigned char* base = buffer.data.data() + view.byteOffset + accessor.byteOffset;
    for (std::size_t i = 0; i < accessor.count; ++i) {
        const unsigned char* element = base + i * stride;
        // A Vector4 has room for four components, so the loop must not run further.
        for (int c = 0; c < std::min(components, 4); ++c) {
            values[i][c] =
                ReadComponent(element + c * componentSize, accessor.componentType, accessor.normalized);
            // NaN has to be stopped here, because comparisons with NaN are false and later range
            // tests, such as the one on indices, would let it through.
            if (!std::isfinite(values[i][c])) {
                Fail(name + " holds a value that is not a finite number");
            }
        }
    }
    return values;
}

// Separate from ReadAccessor, which keeps at most four components per element. A matrix is 16
// floats, hence 64 bytes. An accessor without a buffer view is refused here rather than read as
// zeros.
std::vector<Matrix4x4> GltfReader::ReadMatrices(int index) const {
    const tinygltf::Accessor& accessor = At(gltf_.accessors, index, "accessor");
    if (accessor.type != TINYGLTF_TYPE_MAT4 || accessor.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT) {
        Fail(Format("accessor {0} is not a list of float 4x4 matrices", index));
    }
    const tinygltf::BufferView& view = At(gltf_.bufferViews, accessor.bufferView, "buffer view");
    const tinygltf::Buffer& buffer = At(gltf_.buffers, view.buffer, "buffer");
    // Dividing the buffer size keeps count * 64 below from overflowing and bounds the allocation:
    // a buffer of 1000 bytes holds at most 15 matrices.
    if (accessor.count > buffer.data.size() / 64) {
        Fail(Format("accessor {0} reads outside its buffer", index));
    }
    const std::size_t bytes = accessor.count * 64;
    // The order matters: each subtraction relies on the test before it having shown that the
    // result is not negative. The loop below steps by 64 bytes, so any other explicit stride is
    // refused.
    if (view.byteOffset > buffer.data.size() || accessor.byteOffset > buffer.data.size() - view.byteOffset ||
        bytes > buffer.data.size() - view.byteOffset - accessor.byteOffset ||
        accessor.byteOffset + bytes > view.byteLength || (view.byteStride != 0 && view.byteStride != 64)) {
        Fail(Format("accessor {0} reads outside its buffer", index));
    }
    std::vector<Matrix4x4> matrices(accessor.count);
    const unsigned char* base = buffer.data.data() + view.byteOffset + accessor.byteOffset;
    for (std::size_t i = 0; i < accessor.count; ++i) {
        // Both sides store matrices column by column, so one copy fills the matrix, and [c][r]
        // below means column, then row.
        std::memcpy(&matrices[i][0][0], base + i * 64, 64);
        for (int c = 0; c < 4; ++c) {
            for (int r = 0; r < 4; ++r) {
                if (!std::isfinite(matrices[i][c][r])) {
                    Fail(Format("accessor {0} holds a value that is not a finite number", index));
                }
            }
        }
    }
    return matrices;
}

// Returns a triangle list whose entries are all below vertexCount. A negative accessor index means
// the primitive has no indices, and its vertices are then used in order: 0, 1, 2 and so on.
std::vector<std::uint32_t> GltfReader::ReadIndices(int index, std::size_t vertexCount) const {
    std::vector<std::uint32_t> indices;
    if (index < 0) {
        for (std::size_t i = 0; i < vertexCount; ++i) {
            indices.push_back(static_cast<std::uint32_t>(i));
        }
    } else {
        const tinygltf::Accessor& accessor = At(gltf_.accessors, index, "accessor");
        // Signed integer types get past this test; their negative values are caught one by one
        // below.
        if (accessor.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT || accessor.normalized) {
            Fail(Format("accessor {0} holds indices that are not unsigned integers", index));
        }
        for (const Vector4& value : ReadAccessor(index, {TINYGLTF_TYPE_SCALAR})) {
            // The upper end is excluded: 24 vertices allow indices 0 to 23. Testing before the
            // cast matters, as converting a negative or too large float to an unsigned integer is
            // undefined.
            if (value.x < 0.0f || value.x >= static_cast<float>(vertexCount)) {
                Fail(Format("accessor {0} holds index {1}, past the {2} vertices", index, value.x,
                            vertexCount));
            }
            indices.push_back(static_cast<std::uint32_t>(value.x));
        }
    }
    // Holds for both branches, so a primitive without indices needs a multiple of three vertices.
    // An empty list passes.
    if (indices.size() % 3 != 0) {
        Fail(Format("{0} indices do not make whole triangles", indices.size()));
    }
    return indices;
}

// The order is part of the contract. ReadMeshes checks material numbers against the materials
// already in the model, CheckSkinnedMeshes compares nodes, meshes and skins, and ReadClips asks
// the model for node paths, which need the finished hierarchy.
std::shared_ptr<Model> GltfReader::Read() {
    auto model = std::make_shared<Model>();
    ReadNodes(*model);
    ReadMaterials(*model);
    ReadMeshes(*model);
    ReadSkins(*model);
    CheckSkinnedMeshes(*model);
    ReadClips(*model);
    return model;
}

// Copies the nodes under their glTF indices, so node numbers elsewhere in the file can be used
// unchanged. Links, roots and names are then checked, which lets later steps walk the hierarchy
// without checking again.
void GltfReader::ReadNodes(Model& model) const {
    // All nodes must exist before the loop, since a child may have a higher index than its parent
    // and gets its parent field set early.
    model.nodes.resize(gltf_.nodes.size());
    for (std::size_t i = 0; i < gltf_.nodes.size(); ++i) {
        const tinygltf::Node& source = gltf_.nodes[i];
        Model::Node& node = model.nodes[i];
        // An unnamed node is called after its index, for example Node3. That name takes part in
        // the check for equal siblings below as well.
        node.name = source.name.empty() ? Format("Node{0}", i) : source.name;
        if (source.name.find('/') != std::string::npos) {
            Fail(Format("node name \"{0}\" holds a slash, which paths to nodes cannot tell apart",
                        source.name));
        }
        if (source.matrix.size() == 16) {
            Fail(Format("node \"{0}\" has a matrix; only translation, rotation and scale are supported",
                        node.name));
        }
        if (source.translation.size() == 3) {
            node.position = Vector3(source.translation[0], source.translation[1], source.translation[2]);
        }
        if (source.rotation.size() == 4) {
            // glTF stores a rotation as x, y, z, w, while this constructor takes w first. A
            // rotation of length zero has no direction to normalise and becomes the identity.
            const Quaternion rotation(
                static_cast<float>(source.rotation[3]), static_cast<float>(source.rotation[0]),
                static_cast<float>(source.rotation[1]), static_cast<float>(source.rotation[2]));
            node.rotation = glm::length(rotation) > 0.0f ? glm::normalize(rotation) : kIdentityRotation;
        }
        if (source.scale.size() == 3) {
            node.scale = Vector3(source.scale[0], source.scale[1], source.scale[2]);
        }
        node.mesh = source.mesh;
        node.skin = source.skin;
        // Mesh and skin are optional, with -1 for none. Checking them here is what allows
        // CheckSkinnedMeshes to index both lists directly.
        if (node.mesh >= 0) {
            At(gltf_.meshes, node.mesh, "mesh");
        }
        if (node.skin >= 0) {
            At(gltf_.skins, node.skin, "skin");
        }
        for (const int child : source.children) {
            At(gltf_.nodes, child, "node");
            Model::Node& childNode = model.nodes[static_cast<std::size_t>(child)];
            // A parent that is already set means an earlier entry claimed this node, possibly in
            // the same children list. A node listing itself is refused by the second test.
            if (childNode.parent >= 0 || static_cast<std::size_t>(child) == i) {
                Fail(Format("node {0} has more than one parent", child));
            }
            childNode.parent = static_cast<int>(i);
            node.children.push_back(child);
        }
        if (!source.extras_json_string.empty()) {
            // With exceptions turned off, malformed JSON yields a discarded value, for which
            // is_object() is false, so such extras are ignored. Once a "ragdoll" entry is found,
            // however, its contents are checked strictly.
            const nlohmann::json extras = nlohmann::json::parse(source.extras_json_string, nullptr, false);
            if (extras.is_object() && extras.contains("ragdoll")) {
                node.ragdoll = ReadRagdoll(extras["ragdoll"], node.name);
            }
        }
    }
    // A cycle leaves nodes whose chain of parents never ends.
    for (std::size_t i = 0; i < model.nodes.size(); ++i) {
        // In a proper tree a node has fewer ancestors than there are nodes, so a longer climb must
        // be going round. With two nodes that are each other's parent, the third step exceeds 2
        // and fails.
        int steps = 0;
        for (int at = model.nodes[i].parent; at >= 0; at = model.nodes[static_cast<std::size_t>(at)].parent) {
            if (++steps > static_cast<int>(model.nodes.size())) {
                Fail("the node hierarchy has a cycle");
            }
        }
    }
    if (!gltf_.scenes.empty()) {
        // Without a default scene the first one is taken. Nodes that the chosen scene does not
        // reach stay in model.nodes but are not added to the roots.
        const int sceneIndex = gltf_.defaultScene >= 0 ? gltf_.defaultScene : 0;
        for (const int root : At(gltf_.scenes, sceneIndex, "scene").nodes) {
            At(gltf_.nodes, root, "node");
            if (model.nodes[static_cast<std::size_t>(root)].parent >= 0) {
                Fail(Format("scene root {0} is a child of another node", root));
            }
            model.roots.push_back(root);
        }
    } else {
        // With no scene at all, each node without a parent becomes a root.
        for (std::size_t i = 0; i < model.nodes.size(); ++i) {
            if (model.nodes[i].parent < 0) {
                model.roots.push_back(static_cast<int>(i));
            }
        }
    }
    for (const Model::Node& node : model.nodes) {
        const std::vector<int>& siblings =
            node.parent >= 0 ? model.nodes[static_cast<std::size_t>(node.parent)].children : model.roots;
        // A node normally counts itself once, so more than 1 means a clash. A root listed twice in
        // the scene is also caught here, as it is counted twice.
        int same = 0;
        for (const int sibling : siblings) {
            same += model.nodes[static_cast<std::size_t>(sibling)].name == node.name ? 1 : 0;
        }
        if (same > 1) {
            Fail(Format("two sibling nodes are named \"{0}\", so paths to them are ambiguous", node.name));
        }
    }
}

// Builds a body description from the "ragdoll" object of a node's extras. Missing keys fall back
// to a default, mostly the one RagdollBodyDescription already holds, while a number or vector of
// the wrong type is an error that names the node and the key.
RagdollBodyDescription GltfReader::ReadRagdoll(const nlohmann::json& json, const std::string& node) const {
    RagdollBodyDescription body;
    const std::string where = Format("ragdoll body of node \"{0}\"", node);
    if (!json.is_object()) {
        Fail(where + " is not an object");
    }
    // Returns the fallback when the key is absent; the captured where tells the reader of a
    // message which node is meant.
    const auto number = [&](const char* key, float fallback) {
        if (!json.contains(key)) {
            return fallback;
        }
        if (!json[key].is_number() || !std::isfinite(json[key].get<double>())) {
            Fail(Format("{0}: \"{1}\" is not a number", where, key));
        }
        return json[key].get<float>();
    };
    const auto vector = [&](const char* key, Vector3 fallback) {
        if (!json.contains(key)) {
            return fallback;
        }
        const nlohmann::json& value = json[key];
        if (!value.is_array() || value.size() != 3 || !value[0].is_number() || !value[1].is_number() ||
            !value[2].is_number()) {
            Fail(Format("{0}: \"{1}\" is not three numbers", where, key));
        }
        return Vector3(value[0].get<float>(), value[1].get<float>(), value[2].get<float>());
    };
    // A missing shape means a capsule, and an unknown word is refused rather than replaced by the
    // default.
    const std::string shape = json.value("shape", "capsule");
    if (shape == "capsule") {
        body.shape = RagdollBodyDescription::Shape::Capsule;
    } else if (shape == "box") {
        body.shape = RagdollBodyDescription::Shape::Box;
    } else {
        Fail(Format("{0}: unknown shape \"{1}\" (capsule or box)", where, shape));
    }
    body.center = vector("center", body.center);
    body.radius = number("radius", body.radius);
    body.height = number("height", body.height);
    // Read as a number and cut to an integer, so 1.9 becomes 1. When absent it is 1.
    body.direction = static_cast<int>(number("direction", 1.0f));
    body.size = vector("size", body.size);
    body.mass = number("mass", body.mass);
    // These limits apply to both shapes, so a box that gives a radius must give a positive one
    // too. A height of 0 is accepted.
    if (body.mass <= 0.0f || body.radius <= 0.0f || body.height < 0.0f || body.direction < 0 ||
        body.direction > 2) {
        Fail(where + ": mass and radius must be above 0 and the direction 0, 1 or 2");
    }
    const std::string joint = json.value("joint", "none");
    if (joint == "none") {
        body.joint = RagdollBodyDescription::JointKind::None;
    } else if (joint == "hinge") {
        body.joint = RagdollBodyDescription::JointKind::Hinge;
    } else if (joint == "coneTwist") {
        body.joint = RagdollBodyDescription::JointKind::ConeTwist;
    } else {
        Fail(Format("{0}: unknown joint \"{1}\" (none, hinge or coneTwist)", where, joint));
    }
    // The axis and limits are read whatever the joint kind, so a badly typed limit fails the load
    // even when the joint is "none".
    body.axis = vector("axis", body.axis);
    body.minAngle = number("minAngle", body.minAngle);
    body.maxAngle = number("maxAngle", body.maxAngle);
    body.swingLimit1 = number("swingLimit1", body.swingLimit1);
    body.swingLimit2 = number("swingLimit2", body.swingLimit2);
    body.twistLimit = number("twistLimit", body.twistLimit);
    return body;
}

// Copies a decoded image into a new texture, pixel by pixel. Each call makes its own Texture2D, so
// two materials naming the same glTF texture do not share one.
std::shared_ptr<Texture2D> GltfReader::ReadTexture(int textureIndex) const {
    const tinygltf::Texture& texture = At(gltf_.textures, textureIndex, "texture");
    const tinygltf::Image& image = At(gltf_.images, texture.source, "image");
    // The pixel loop computes addresses from width, height and component count, so the data must
    // have exactly that many bytes. The sizes are multiplied as size_t to avoid overflowing int.
    if (image.width <= 0 || image.height <= 0 || image.bits != 8 || image.component < 1 ||
        image.component > 4 ||
        image.image.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) *
                                  static_cast<std::size_t>(image.component)) {
        Fail(Format("image {0} is not an 8-bit picture whose pixels match its size", texture.source));
    }
    auto result = std::make_shared<Texture2D>(image.width, image.height);
    const auto component = static_cast<std::size_t>(image.component);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Rows follow each other without padding: in a picture 4 pixels wide with 3
            // components, pixel x = 1, y = 2 starts at byte (2 * 4 + 1) * 3 = 27.
            const unsigned char* pixel =
                &image.image[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                              static_cast<std::size_t>(x)) *
                             component];
            // One component is gray and two are gray with alpha, so the first byte fills red,
            // green and blue. A picture without alpha becomes opaque, 255.
            const unsigned char gray = pixel[0];
            const Color32 color =
                component >= 3
                    ? Color32{pixel[0], pixel[1], pixel[2], component == 4 ? pixel[3] : std::uint8_t{255}}
                    : Color32{gray, gray, gray, component == 2 ? pixel[1] : std::uint8_t{255}};
            // glTF rows run from the top, the texture's from the bottom.
            result->SetPixel(x, image.height - 1 - y, color);
        }
    }
    return result;
}

// Appends one material per glTF material in file order, so a primitive's material number is also
// the index into model.materials.
void GltfReader::ReadMaterials(Model& model) const {
    for (std::size_t i = 0; i < gltf_.materials.size(); ++i) {
        const tinygltf::Material& source = gltf_.materials[i];
        auto material =
            std::make_shared<Material>(ShaderKind::Lit, source.name.empty() ? "Material" : source.name);
        const auto& factor = source.pbrMetallicRoughness.baseColorFactor;
        if (factor.size() == 4) {
            material->SetColor(Color(static_cast<float>(factor[0]), static_cast<float>(factor[1]),
                                     static_cast<float>(factor[2]), static_cast<float>(factor[3])));
        }
        if (source.emissiveFactor.size() == 3) {
            material->SetColor(ShaderProperty::EmissionColor,
                               Color(static_cast<float>(source.emissiveFactor[0]),
                                     static_cast<float>(source.emissiveFactor[1]),
                                     static_cast<float>(source.emissiveFactor[2]), 1.0f));
        }
        // A negative index means the material has no base colour texture.
        if (const int texture = source.pbrMetallicRoughness.baseColorTexture.index; texture >= 0) {
            material->SetMainTexture(ReadTexture(texture));
        }
        // Just "BLEND" gives a transparent surface; the alpha mode "MASK" is drawn as opaque.
        material->surface = source.alphaMode == "BLEND" ? SurfaceType::Transparent : SurfaceType::Opaque;
        material->doubleSided = source.doubleSided;
        model.materials.push_back(std::move(material));
    }
}

// Builds one Mesh from a triangle primitive. The position accessor fixes the vertex count, which
// the other attributes must match and the indices must stay below.
Model::Primitive GltfReader::ReadPrimitive(const tinygltf::Primitive& primitive, const std::string& meshName,
                                           int materialCount) const {
    // Here -1 is the mode tinygltf gives a primitive before one is set, and it is taken as
    // triangles.
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES && primitive.mode != -1) {
        Fail(Format("mesh \"{0}\" has a primitive that is not a triangle list", meshName));
    }
    // Gives the accessor index of an attribute, or -1 when the primitive lacks it.
    const auto attribute = [&](const char* name) {
        const auto found = primitive.attributes.find(name);
        return found == primitive.attributes.end() ? -1 : found->second;
    };
    const int positionAccessor = attribute("POSITION");
    if (positionAccessor < 0) {
        Fail(Format("mesh \"{0}\" has a primitive without positions", meshName));
    }
    const std::vector<Vector4> positions = ReadAccessor(positionAccessor, {TINYGLTF_TYPE_VEC3});
    const std::size_t count = positions.size();
    // An absent attribute gives an empty list, which the code below uses as its test for presence.
    // A present one must have one value per vertex, since the lists are later indexed by vertex
    // number.
    const auto perVertex = [&](const char* name, std::initializer_list<int> types) {
        std::vector<Vector4> values;
        if (const int index = attribute(name); index >= 0) {
            values = ReadAccessor(index, types);
            if (values.size() != count) {
                Fail(Format("mesh \"{0}\": {1} has {2} values for {3} vertices", meshName, name,
                            values.size(), count));
            }
        }
        return values;
    };
    auto mesh = std::make_shared<Mesh>();
    mesh->SetName(meshName);
    std::vector<Vector3> vertices;
    for (const Vector4& p : positions) {
        vertices.emplace_back(p);
    }
    mesh->SetVertices(std::move(vertices));
    if (const auto normals = perVertex("NORMAL", {TINYGLTF_TYPE_VEC3}); !normals.empty()) {
        std::vector<Vector3> list;
        for (const Vector4& n : normals) {
            list.emplace_back(n);
        }
        mesh->SetNormals(std::move(list));
    }
    if (const auto uvs = perVertex("TEXCOORD_0", {TINYGLTF_TYPE_VEC2}); !uvs.empty()) {
        std::vector<Vector2> list;
        for (const Vector4& uv : uvs) {
            list.emplace_back(uv.x, 1.0f - uv.y);  // glTF's v runs down the picture
        }
        mesh->SetUVs(std::move(list));
    }
    const int colorAccessor = attribute("COLOR_0");
    if (const auto colors = perVertex("COLOR_0", {TINYGLTF_TYPE_VEC3, TINYGLTF_TYPE_VEC4}); !colors.empty()) {
        // ReadAccessor leaves the missing fourth component at 0, which would make RGB colours
        // fully transparent, so alpha is set to 1 for them. The list is indexed directly because
        // perVertex has already checked the accessor number.
        const bool hasAlpha =
            gltf_.accessors[static_cast<std::size_t>(colorAccessor)].type == TINYGLTF_TYPE_VEC4;
        std::vector<Color> list;
        for (const Vector4& c : colors) {
            list.emplace_back(c.r, c.g, c.b, hasAlpha ? c.a : 1.0f);
        }
        mesh->SetColors(std::move(list));
    }
    const auto joints = perVertex("JOINTS_0", {TINYGLTF_TYPE_VEC4});
    const auto weights = perVertex("WEIGHTS_0", {TINYGLTF_TYPE_VEC4});
    // Neither list means anything alone, and the loop below reads both at the same vertex.
    if (joints.empty() != weights.empty()) {
        Fail(Format("mesh \"{0}\" has joints without weights or weights without joints", meshName));
    }
    if (!joints.empty()) {
        std::vector<BoneWeight> list(count);
        for (std::size_t v = 0; v < count; ++v) {
            // Weights are scaled to add up to 1, so files with rounded or unscaled weights still
            // work: 0.5 four times has the sum 2 and becomes 0.25 each. The sum must be above 0
            // because it is the divisor.
            const float sum = weights[v].x + weights[v].y + weights[v].z + weights[v].w;
            if (sum <= 0.0f || glm::any(glm::lessThan(weights[v], Vector4(0.0f)))) {
                Fail(Format("mesh \"{0}\": vertex {1} has no positive joint weights", meshName, v));
            }
            for (int k = 0; k < 4; ++k) {
                // This tests against the shader's limit; whether the joint exists in the skin is
                // not known until CheckSkinnedMeshes. Testing before the cast also keeps the value
                // in the range of the 16-bit field.
                if (joints[v][k] < 0.0f || joints[v][k] >= static_cast<float>(kMaxSkinJoints)) {
                    Fail(Format(
                        "mesh \"{0}\": vertex {1} names joint {2}, past the {3} the skinning shader takes",
                        meshName, v, joints[v][k], kMaxSkinJoints));
                }
                list[v].joints[static_cast<std::size_t>(k)] = static_cast<std::uint16_t>(joints[v][k]);
            }
            list[v].weights = weights[v] / sum;
        }
        mesh->SetBoneWeights(std::move(list));
    }
    mesh->SetTriangles(ReadIndices(primitive.indices, count));
    // Normals from the file are kept. They are calculated just when missing, and after
    // SetTriangles, since they depend on the faces.
    if (mesh->normals().empty()) {
        mesh->RecalculateNormals();
    }
    mesh->RecalculateBounds();
    // A negative number passes and stays in the result to mean that the primitive names no
    // material.
    if (primitive.material >= materialCount) {
        Fail(Format("mesh \"{0}\" names material {1}, which does not exist", meshName, primitive.material));
    }
    return {std::move(mesh), primitive.material};
}

// Adds one list of primitives per glTF mesh, even when the list is empty, so that a node's mesh
// number stays a valid index into model.meshes.
void GltfReader::ReadMeshes(Model& model) const {
    for (const tinygltf::Mesh& source : gltf_.meshes) {
        std::vector<Model::Primitive> primitives;
        const std::string name = source.name.empty() ? "Mesh" : source.name;
        for (const tinygltf::Primitive& primitive : source.primitives) {
            primitives.push_back(ReadPrimitive(primitive, name, static_cast<int>(model.materials.size())));
        }
        model.meshes.push_back(std::move(primitives));
    }
}

// Keeps each skin's joints in file order. The joint numbers stored in vertices count positions in
// this list, not nodes, and inverse bind matrix k belongs to joint k.
void GltfReader::ReadSkins(Model& model) const {
    for (std::size_t i = 0; i < gltf_.skins.size(); ++i) {
        const tinygltf::Skin& source = gltf_.skins[i];
        if (source.joints.size() > static_cast<std::size_t>(kMaxSkinJoints)) {
            Fail(Format("skin {0} has {1} joints, more than the {2} the skinning shader takes", i,
                        source.joints.size(), kMaxSkinJoints));
        }
        Model::Skin skin;
        for (const int joint : source.joints) {
            At(gltf_.nodes, joint, "joint node");
            skin.joints.push_back(joint);
        }
        if (source.inverseBindMatrices >= 0) {
            skin.inverseBindMatrices = ReadMatrices(source.inverseBindMatrices);
            // Too few matrices would leave joints without one. Extra ones are allowed and dropped
            // by the resize: 10 matrices for 8 joints keep the first 8.
            if (skin.inverseBindMatrices.size() < skin.joints.size()) {
                Fail(Format("skin {0} has fewer inverse bind matrices than joints", i));
            }
            skin.inverseBindMatrices.resize(skin.joints.size());
        } else {
            // Without matrices in the file each joint gets the identity, so both lists have the
            // same length either way.
            skin.inverseBindMatrices.assign(skin.joints.size(), Matrix4x4(1.0f));
        }
        model.skins.push_back(std::move(skin));
    }
}

// Checks vertex joint numbers against the skin they are used with. This is done per node because
// two nodes may draw the same mesh with different skins. Nodes, meshes and skins must all be read
// by now.
void GltfReader::CheckSkinnedMeshes(const Model& model) const {
    for (const Model::Node& node : model.nodes) {
        if (node.mesh < 0) {
            continue;
        }
        const std::size_t joints =
            node.skin >= 0 ? model.skins[static_cast<std::size_t>(node.skin)].joints.size() : 0;
        for (const Model::Primitive& primitive : model.meshes[static_cast<std::size_t>(node.mesh)]) {
            for (const BoneWeight& weight : primitive.mesh->boneWeights()) {
                for (const std::uint16_t joint : weight.joints) {
                    // All four joint numbers of a vertex count here, including those with weight
                    // 0. A mesh on a node without a skin is accepted.
                    if (joint >= joints && node.skin >= 0) {
                        Fail(Format("node \"{0}\": its mesh names joint {1}, but its skin has {2}", node.name,
                                    joint, joints));
                    }
                }
            }
        }
    }
}

// Converts one glTF animation into a clip. Each channel names its target by node path instead of
// index and carries its key times and values, whose counts are checked against each other before
// the channel is added.
std::shared_ptr<AnimationClip> GltfReader::ReadClip(const tinygltf::Animation& animation,
                                                    const Model& model) const {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = animation.name;
    for (const tinygltf::AnimationChannel& source : animation.channels) {
        if (source.target_path == "weights") {
            continue;  // morph targets are not drawn, so their weights have nothing to move
        }
        ClipChannel channel;
        // The target must be checked before PathOf is called with it; a channel without a target
        // node has -1 and fails here.
        At(gltf_.nodes, source.target_node, "channel target node");
        channel.path = model.PathOf(source.target_node);
        if (source.target_path == "translation") {
            channel.property = ClipProperty::Position;
        } else if (source.target_path == "rotation") {
            channel.property = ClipProperty::Rotation;
        } else if (source.target_path == "scale") {
            channel.property = ClipProperty::Scale;
        } else {
            Fail(
                Format("clip \"{0}\" animates the unknown property \"{1}\"", clip->name, source.target_path));
        }
        const tinygltf::AnimationSampler& sampler = At(animation.samplers, source.sampler, "sampler");
        if (sampler.interpolation == "STEP") {
            channel.interpolation = ClipInterpolation::Step;
        } else if (sampler.interpolation == "CUBICSPLINE") {
            channel.interpolation = ClipInterpolation::CubicSpline;
        } else if (sampler.interpolation == "LINEAR") {
            channel.interpolation = ClipInterpolation::Linear;
        } else {
            Fail(Format("clip \"{0}\" uses the unknown interpolation \"{1}\"", clip->name,
                        sampler.interpolation));
        }
        // Starting below zero lets a first key at 0 pass. Equal times are accepted, so 0, 0.5,
        // 0.5, 1 is valid while 0, 0.5, 0.4 is refused.
        float previous = -1.0f;
        for (const Vector4& time : ReadAccessor(sampler.input, {TINYGLTF_TYPE_SCALAR})) {
            if (time.x < 0.0f || time.x < previous) {
                Fail(Format("clip \"{0}\" has key times that are negative or not in order", clip->name));
            }
            previous = time.x;
            channel.times.push_back(time.x);
        }
        const bool rotation = channel.property == ClipProperty::Rotation;
        // Rotations stay in glTF's x, y, z, w order inside the Vector4, so the identity below is
        // (0, 0, 0, 1).
        channel.values = ReadAccessor(sampler.output, {rotation ? TINYGLTF_TYPE_VEC4 : TINYGLTF_TYPE_VEC3});
        // Cubic spline data mixes tangents with the rotations, and scaling a tangent to unit
        // length would change the curve, so those values are left as they are.
        if (rotation && channel.interpolation != ClipInterpolation::CubicSpline) {
            for (Vector4& value : channel.values) {
                const float length = glm::length(value);
                value = length > 0.0f ? value / length : Vector4(0.0f, 0.0f, 0.0f, 1.0f);
            }
        }
        // A cubic spline key has an in-tangent, a value and an out-tangent, so 4 keys need 12
        // values. A channel without keys is refused too.
        const std::size_t perKey = channel.interpolation == ClipInterpolation::CubicSpline ? 3 : 1;
        if (channel.values.size() != channel.times.size() * perKey || channel.times.empty()) {
            Fail(Format("clip \"{0}\" has {1} values for {2} key times", clip->name, channel.values.size(),
                        channel.times.size()));
        }
        clip->channels.push_back(std::move(channel));
    }
    // Must come after the last channel has been added; ReadClips relies on the length to place
    // events.
    clip->RecalculateLength();
    return clip;
}

// Reads the clips and, from each animation's extras, its loop flag and events. A clip is added to
// the model once it is complete.
void GltfReader::ReadClips(Model& model) const {
    for (std::size_t i = 0; i < gltf_.animations.size(); ++i) {
        const tinygltf::Animation& animation = gltf_.animations[i];
        if (animation.name.empty()) {
            Fail(Format("clip {0} has no name, so no state or override can name it", i));
        }
        // The model holds the clips of earlier rounds, so this finds a name that has been used
        // before.
        if (model.FindClip(animation.name)) {
            Fail(Format("two clips are named \"{0}\"", animation.name));
        }
        auto clip = ReadClip(animation, model);
        // Empty extras are parsed as an empty object, giving no loop and no events. Malformed JSON
        // gives a discarded value and is skipped by the test below.
        const nlohmann::json extras = nlohmann::json::parse(
            animation.extras_json_string.empty() ? "{}" : animation.extras_json_string, nullptr, false);
        if (extras.is_object()) {
            clip->loop = extras.value("loop", false);
            for (const nlohmann::json& event : extras.value("events", nlohmann::json::array())) {
                if (!event.is_object() || !event.contains("time") || !event["time"].is_number() ||
                    !event.contains("function") || !event["function"].is_string()) {
                    Fail(Format("clip \"{0}\" has an event without a time or a function name", clip->name));
                }
                AnimationEvent parsed;
                // An event outside the clip is moved to its nearest end: 2.5 in a clip of length 2
                // becomes 2, and a negative time becomes 0. Key times are never negative, so the
                // upper limit is not below the lower one.
                parsed.time = std::clamp(event["time"].get<float>(), 0.0f, clip->length);
                parsed.functionName = event["function"].get<std::string>();
                parsed.stringParameter = event.value("string", "");
                parsed.floatParameter = event.value("float", 0.0f);
                parsed.intParameter = event.value("int", 0);
                clip->events.push_back(std::move(parsed));
            }
        }
        // The file may list events in any order.
        clip->SortEvents();
        model.clips.push_back(std::move(clip));
    }
}

// External files are never opened: a model is one self-contained .glb.
bool RefuseExternalFile(std::vector<unsigned char>*, std::string* error, const std::string& path, void*) {
    // The message is appended, so text already gathered in error is kept.
    if (error) {
        *error += "refers to the outside file \"" + path + "\"; models must be self-contained";
    }
    return false;
}

// Answers no to each lookup, so the parser finds nothing on disk.
bool NoFileExists(const std::string&, void*) {
    return false;
}

// Returns the path as it came, without expanding it.
std::string KeepPath(const std::string& path, void*) {
    return path;
}

}  // namespace

// Parses the bytes and converts the result. The name appears in error messages and gives the model
// its own name.
std::shared_ptr<Model> GltfLoader::LoadMemory(const std::uint8_t* bytes, std::size_t size,
                                              const std::string& name) {
    tinygltf::TinyGLTF parser;
    // Without this setting extras_json_string stays empty, and ragdoll bodies, loop flags and clip
    // events would be lost without an error.
    parser.SetStoreOriginalJSONForExtrasAndExtensions(true);
    parser.SetFsCallbacks({&NoFileExists, &KeepPath, &RefuseExternalFile, nullptr, nullptr});
    tinygltf::Model gltf;
    std::string error;
    std::string warning;
    // The parser takes the length as an unsigned int; a larger size would wrap in the cast, so
    // that 4 GiB plus 10 bytes would be read as 10.
    if (size > std::numeric_limits<unsigned int>::max()) {
        throw ModelError(name + ": the file is too large");
    }
    if (!parser.LoadBinaryFromMemory(&gltf, &error, &warning, bytes, static_cast<unsigned int>(size), "")) {
        throw ModelError(name +
                         ": not a readable binary glTF 2.0 file: " + (error.empty() ? warning : error));
    }
    // The reader refers to the local document, which is destroyed on return. That is fine for the
    // Model, as the reader copies data into it instead of pointing at the document.
    std::shared_ptr<Model> model = GltfReader(gltf, name).Read();
    // Directory and extension are dropped: "models/robot.glb" gives "robot".
    model->name = std::filesystem::path(name).stem().string();
    return model;
}

// Reads the whole file into memory and passes the path on as the name. An empty file opens
// normally and is then refused by the parser.
std::shared_ptr<Model> GltfLoader::LoadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw ModelError(path + ": the file cannot be opened");
    }
    // The extra parentheses around the first iterator keep the line from being parsed as a
    // function declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                          std::istreambuf_iterator<char>());
    return LoadMemory(bytes.data(), bytes.size(), path);
}

}  // namespace Engine

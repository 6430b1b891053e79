/*
 * Packs typed arrays into a single binary buffer and describes each one with a buffer view and an
 * accessor, whose index the caller stores in the document. The constructor creates the buffer and
 * the scene that the adding methods reach through front(), so both must stay in place while
 * building. WriteGlb serialises a copy of the document, and WriteFile puts those bytes on disk.
 */
#include "engine/model/GltfBuilder.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Engine {

namespace {

// Counts other than 1, 2, 3 and 16 fall through to VEC4.
int TypeOf(int components) {
    switch (components) {
        case 1:
            return TINYGLTF_TYPE_SCALAR;
        case 2:
            return TINYGLTF_TYPE_VEC2;
        case 3:
            return TINYGLTF_TYPE_VEC3;
        case 16:
            return TINYGLTF_TYPE_MAT4;
        default:
            return TINYGLTF_TYPE_VEC4;
    }
}

}  // namespace

GltfBuilder::GltfBuilder() {
    document_.asset.version = "2.0";
    document_.asset.generator = "Ironpact model generator";
    document_.buffers.emplace_back();
    document_.scenes.emplace_back();
    document_.defaultScene = 0;
}

// Appends the bytes to the shared buffer and returns the index of a new view over them. A target
// of 0 leaves the view without a GPU buffer binding.
int GltfBuilder::AddView(const void* bytes, std::size_t size, int target) {
    std::vector<unsigned char>& data = document_.buffers.front().data;
    // Rounds the start up to a multiple of 4, the largest component size used here, as glTF wants
    // accessors aligned to their components. With 6 bytes present the next view starts at 8, and
    // resize fills the gap with zeros.
    const std::size_t offset = (data.size() + 3) / 4 * 4;
    data.resize(offset + size);
    if (size > 0) {  // an empty view (a clip with no keys) may come with no bytes at all
        std::memcpy(data.data() + offset, bytes, size);
    }
    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = offset;
    view.byteLength = size;
    view.target = target;
    document_.bufferViews.push_back(view);
    return static_cast<int>(document_.bufferViews.size() - 1);
}

int GltfBuilder::AddAccessor(int view, int componentType, int type, std::size_t count) {
    tinygltf::Accessor accessor;
    accessor.bufferView = view;
    accessor.componentType = componentType;
    accessor.type = type;
    accessor.count = count;
    document_.accessors.push_back(accessor);
    return static_cast<int>(document_.accessors.size() - 1);
}

// The element count is data.size() / components, so components must not be 0 and the data should
// hold whole elements: a remainder is left out of the count.
int GltfBuilder::AddFloats(const std::vector<float>& data, int components, bool withBounds) {
    const int view = AddView(data.data(), data.size() * sizeof(float), 0);
    const int index = AddAccessor(view, TINYGLTF_COMPONENT_TYPE_FLOAT, TypeOf(components),
                                  data.size() / static_cast<std::size_t>(components));
    // The accessor just added is the last one, so back() reaches it. Bounds start from the first
    // element, which is why empty data gets none; {1, 5, 3, 2} with 2 components gives min {1, 2}
    // and max {3, 5}.
    if (withBounds && !data.empty()) {
        tinygltf::Accessor& accessor = document_.accessors.back();
        accessor.minValues.assign(data.begin(), data.begin() + components);
        accessor.maxValues = accessor.minValues;
        for (std::size_t i = 0; i < data.size(); ++i) {
            const std::size_t c = i % static_cast<std::size_t>(components);
            accessor.minValues[c] = std::min(accessor.minValues[c], static_cast<double>(data[i]));
            accessor.maxValues[c] = std::max(accessor.maxValues[c], static_cast<double>(data[i]));
        }
    }
    return index;
}

int GltfBuilder::AddVectors(const std::vector<Vector3>& data, bool withBounds) {
    std::vector<float> flat;
    flat.reserve(data.size() * 3);
    for (const Vector3& v : data) {
        flat.insert(flat.end(), {v.x, v.y, v.z});
    }
    return AddFloats(flat, 3, withBounds);
}

int GltfBuilder::AddIndices(const std::vector<std::uint32_t>& indices) {
    const int view =
        AddView(indices.data(), indices.size() * sizeof(std::uint32_t), TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
    return AddAccessor(view, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, TINYGLTF_TYPE_SCALAR, indices.size());
}

int GltfBuilder::AddJoints(const std::vector<std::array<std::uint16_t, 4>>& joints) {
    // sizeof does not evaluate front(), so an empty list is fine here and gives a view of 0 bytes.
    const int view =
        AddView(joints.data(), joints.size() * sizeof(joints.front()), TINYGLTF_TARGET_ARRAY_BUFFER);
    return AddAccessor(view, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_VEC4, joints.size());
}

int GltfBuilder::AddMatrices(const std::vector<Matrix4x4>& matrices) {
    // glm and glTF both store matrices column by column, so the bytes go in unchanged.
    const int view = AddView(matrices.data(), matrices.size() * sizeof(Matrix4x4), 0);
    return AddAccessor(view, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_MAT4, matrices.size());
}

// Parents must be added before their children, since parent is an index returned by an earlier
// call. A negative parent makes the node a root of the scene.
int GltfBuilder::AddNode(const std::string& name, int parent) {
    tinygltf::Node node;
    node.name = name;
    document_.nodes.push_back(node);
    const int index = static_cast<int>(document_.nodes.size() - 1);
    if (parent >= 0) {
        document_.nodes[static_cast<std::size_t>(parent)].children.push_back(index);
    } else {
        document_.scenes.front().nodes.push_back(index);
    }
    return index;
}

std::vector<std::uint8_t> GltfBuilder::WriteGlb() {
    // The writer leaves an empty buffer or scene in a form its own reader refuses.
    tinygltf::Model document = document_;
    if (document.buffers.front().data.empty()) {
        document.buffers.clear();
    }
    if (document.scenes.front().nodes.empty()) {
        document.scenes.clear();
        // With the scene list gone, an index of 0 would point at nothing; -1 means no default
        // scene.
        document.defaultScene = -1;
    }
    tinygltf::TinyGLTF writer;
    std::ostringstream stream;
    // The two flags turn off pretty printing and choose the binary container.
    if (!writer.WriteGltfSceneToStream(&document, stream, false, true)) {
        throw std::runtime_error("the glTF document could not be written");
    }
    const std::string bytes = stream.str();
    return {bytes.begin(), bytes.end()};
}

void GltfBuilder::WriteFile(const std::string& path) {
    const std::vector<std::uint8_t> bytes = WriteGlb();
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream in a failed state, so this one check after the write covers
    // it too.
    if (!file) {
        throw std::runtime_error(path + ": cannot be written");
    }
}

}  // namespace Engine

#pragma once

#include <tiny_gltf.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Types.h"

namespace Engine {

// Assembles a glTF document with one binary buffer and writes it as .glb: the model generator's and
// the tests' way of making models.
class GltfBuilder {
public:
    GltfBuilder();

    tinygltf::Model& document() { return document_; }
    const tinygltf::Model& document() const { return document_; }

    // Float data, `components` per element (1 scalar, 2, 3, 4 vectors, 16 matrices); positions get the
    // min and max the format asks of them.
    int AddFloats(const std::vector<float>& data, int components, bool withBounds = false);
    int AddVectors(const std::vector<Vector3>& data, bool withBounds = false);
    int AddIndices(const std::vector<std::uint32_t>& indices);
    int AddJoints(const std::vector<std::array<std::uint16_t, 4>>& joints);
    int AddMatrices(const std::vector<Matrix4x4>& matrices);
    int AddNode(const std::string& name, int parent = -1);

    std::vector<std::uint8_t> WriteGlb();
    // Throws std::runtime_error when the file cannot be written.
    void WriteFile(const std::string& path);

private:
    int AddView(const void* bytes, std::size_t size, int target);
    int AddAccessor(int view, int componentType, int type, std::size_t count);

    tinygltf::Model document_;
};

}  // namespace Engine

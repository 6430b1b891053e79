#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

class Model;

// Reads binary glTF 2.0 (.glb) files into models. After the library's own parsing every accessor,
// index, skin and clip is checked before use, so a damaged or hostile file gives a ModelError naming
// the file and the fault, never a read outside its buffers. A skin with more joints than the
// skinning shader takes is refused.
class GltfLoader {
public:
    static std::shared_ptr<Model> LoadFile(const std::string& path);
    // `name` stands for the file in messages and becomes the model's name.
    static std::shared_ptr<Model> LoadMemory(const std::uint8_t* bytes, std::size_t size,
                                             const std::string& name);
};

}  // namespace Engine

#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Model;

// The game's models by name ("humanoid" is humanoid.glb, "enemies/pistol" enemies/pistol.glb), loaded
// once and shared. They are generated
// at build time into assets/models beside the executable's folder.
class ModelLibrary {
public:
    // Throws ModelError when the model is missing or cannot be read.
    static std::shared_ptr<Model> Get(const std::string& name);
    // Loads every .glb of the folder and its subfolders that is not loaded yet; returns how many models are
    // loaded.
    static int LoadAll();

    static const std::filesystem::path& Folder();
    static void SetFolder(std::filesystem::path folder);
    static void Clear();
};

}  // namespace Engine

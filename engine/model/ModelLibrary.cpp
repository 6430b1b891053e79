#include "engine/model/ModelLibrary.h"

#include <SDL.h>

#include <map>

#include "engine/model/GltfLoader.h"
#include "engine/model/Model.h"
#include "engine/model/ModelError.h"

namespace Engine {
namespace {

std::filesystem::path GeneratedFolder() {
    char* base = SDL_GetBasePath();
    if (!base) {
        return {};
    }
    std::filesystem::path folder =
        std::filesystem::path(base).parent_path().parent_path() / "assets" / "models";
    SDL_free(base);
    return folder;
}

struct LibraryState {
    std::filesystem::path folder;
    bool folderSet = false;
    std::map<std::string, std::shared_ptr<Model>, std::less<>> models;
};

LibraryState& State() {
    static LibraryState state;
    if (!state.folderSet) {
        state.folderSet = true;
        state.folder = GeneratedFolder();
    }
    return state;
}

}  // namespace

std::shared_ptr<Model> ModelLibrary::Get(const std::string& name) {
    LibraryState& state = State();
    if (auto found = state.models.find(name); found != state.models.end()) {
        return found->second;
    }
    if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos) {
        throw ModelError("\"" + name + "\" is not a model name");
    }
    auto model = GltfLoader::LoadFile((state.folder / (name + ".glb")).string());
    state.models.emplace(name, model);
    return model;
}

int ModelLibrary::LoadAll() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(State().folder, error)) {
        if (entry.path().extension() == ".glb") {
            Get(entry.path().stem().string());
        }
    }
    return static_cast<int>(State().models.size());
}

const std::filesystem::path& ModelLibrary::Folder() {
    return State().folder;
}

void ModelLibrary::SetFolder(std::filesystem::path folder) {
    LibraryState& state = State();
    state.folder = std::move(folder);
    state.models.clear();
}

void ModelLibrary::Clear() {
    State().models.clear();
}

}  // namespace Engine

/*
 * Keeps one map from model name to loaded model for the whole process, so that a file is read on
 * the first request and shared afterwards. The public methods reach the map and the folder through
 * State(), which works out the default folder on first use.
 */
#include "engine/model/ModelLibrary.h"

#include <SDL.h>

#include <algorithm>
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
    // SDL's base path ends with a separator, so the first parent_path only drops that and the
    // second leaves the executable's folder: /game/bin/ gives /game/assets/models.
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

// A name is a relative path of plain folder and file names ("enemies/pistol"), so that it cannot
// reach outside the models folder.
bool IsModelName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.back() == '/') {
        return false;
    }
    std::size_t start = 0;
    while (start <= name.size()) {
        // Without a further slash the part runs to the end of the name. "enemies/pistol" gives the
        // ranges 0 to 7 and 8 to 14; start then becomes 15 and the loop ends.
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == ".." || part.find('\\') != std::string::npos) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

LibraryState& State() {
    static LibraryState state;
    // The flag is set on the first call, SetFolder's included, so a folder chosen there is not
    // replaced by the default later.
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
    if (!IsModelName(name)) {
        throw ModelError("\"" + name + "\" is not a model name");
    }
    // When loading throws, nothing is stored, and the next request for the name tries again.
    auto model = GltfLoader::LoadFile((state.folder / (name + ".glb")).string());
    state.models.emplace(name, model);
    return model;
}

int ModelLibrary::LoadAll() {
    std::error_code error;
    const std::filesystem::path& folder = State().folder;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
        if (entry.path().extension() == ".glb") {
            // enemies/pistol.glb below the folder becomes "enemies/pistol"; generic_string gives
            // the forward slashes that IsModelName requires on every platform.
            Get(entry.path().lexically_relative(folder).replace_extension().generic_string());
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
    // The same names now mean files in the new folder. Models already handed out live on through
    // their shared pointers.
    state.models.clear();
}

void ModelLibrary::Clear() {
    State().models.clear();
}

}  // namespace Engine

/*
 * Chooses the folder for saved data and builds file paths in it. SetPath installs a given folder
 * after creating it; without that, the first Path call asks SDL for a default named after the
 * game, so the identity has to be set before then. The choice is kept in one shared state behind a
 * mutex and used until SetPath replaces it.
 */
#include "engine/platform/PersistentData.h"

#include <SDL.h>

#include <filesystem>
#include <mutex>
#include <optional>

#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"

namespace Engine {
namespace {

struct DataFolder {
    std::mutex mutex;
    std::optional<std::string> path;  // unset until chosen; empty when the default could not be made
};

DataFolder& State() {
    static DataFolder state;
    return state;
}

// The reason the folder cannot be used, or nothing when it exists (now) as a folder.
std::optional<std::string> Prepare(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!std::filesystem::is_directory(folder)) {
        return error ? error.message() : std::string("it is not a folder");
    }
    return std::nullopt;
}

std::string DefaultFolder() {
    const std::string product = Application::productName();
    if (product.empty()) {
        Debug::LogError(
            "Cannot choose the data folder: the game has not named itself (Application::SetIdentity)");
        return {};
    }
    char* path = SDL_GetPrefPath(Application::companyName().c_str(), product.c_str());
    if (!path) {
        Debug::LogError(Format("Cannot create the data folder: {0}", SDL_GetError()));
        return {};
    }
    // SDL's path ends with a separator, which parent_path drops: /data/Game/ becomes /data/Game.
    // The copy has to be made before SDL_free.
    const std::string folder = std::filesystem::path(path).parent_path().string();
    SDL_free(path);
    return folder;
}

}  // namespace

bool PersistentData::SetPath(const std::string& folder) {
    if (folder.empty()) {
        Debug::LogError("Cannot use an empty path as the data folder");
        return false;
    }
    const std::filesystem::path normalised = std::filesystem::path(folder).lexically_normal();
    if (const auto problem = Prepare(normalised)) {
        Debug::LogError(Format("Cannot use '{0}' as the data folder: {1}", folder, *problem));
        return false;
    }
    std::string path = normalised.string();
    // Turns data/ into data but leaves the root / as it is. A steady spelling matters because
    // PlayerPrefs reloads its settings when this text changes.
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    std::lock_guard lock(State().mutex);
    State().path = path;
    return true;
}

std::string PersistentData::Path() {
    DataFolder& state = State();
    std::lock_guard lock(state.mutex);
    if (!state.path) {
        // An empty result is stored as well, so a failed default is neither retried nor logged
        // again. DefaultFolder runs with the mutex held and must not call Path or SetPath.
        state.path = DefaultFolder();
    }
    return *state.path;
}

std::string PersistentData::FilePath(std::string_view name) {
    const std::string folder = Path();
    // The name has to be relative: joining with an absolute path would discard the folder.
    return folder.empty() ? std::string() : (std::filesystem::path(folder) / name).string();
}

}  // namespace Engine

/*
 * Finds sounds by name in an ordered list of folders and keeps each loaded clip for later calls.
 * The folder list and the clip cache live in one static state, which fills in the default folders
 * on first access. Get looks in the cache, then on disk, and stores only clips that loaded, so a
 * failed name is searched and logged again on the next call.
 */
#include "engine/audio/AudioClipLibrary.h"

#include <SDL.h>

#include <map>

#include "engine/platform/Debug.h"

namespace Engine {
namespace {

constexpr const char* kExtensions[] = {".wav", ".ogg"};

std::filesystem::path GeneratedFolder() {
    char* base = SDL_GetBasePath();
    if (!base) {
        return {};
    }
    // SDL's base path ends in a separator, so the first parent_path only drops that: "/build/bin/"
    // becomes "/build/bin", then "/build", giving "/build/assets/audio".
    std::filesystem::path folder =
        std::filesystem::path(base).parent_path().parent_path() / "assets" / "audio";
    SDL_free(base);
    return folder;
}

struct LibraryState {
    std::vector<std::filesystem::path> folders;
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;
    bool foldersSet = false;
};

LibraryState& State() {
    static LibraryState state;
    // A flag rather than a test for an empty list, so that an empty list given to SetFolders stays
    // empty.
    if (!state.foldersSet) {
        state.foldersSet = true;
        if (std::filesystem::path generated = GeneratedFolder(); !generated.empty()) {
            state.folders.push_back(generated);
        }
        state.folders.push_back(std::filesystem::path(IRONPACT_SOURCE_ASSETS) / "audio");
    }
    return state;
}

// Folder order outranks extension: an .ogg in the first folder wins over a .wav in the second. A
// name containing ".." finds nothing.
std::filesystem::path Locate(const std::string& name) {
    if (name.empty() || name.find("..") != std::string::npos) {
        return {};
    }
    for (const std::filesystem::path& folder : State().folders) {
        for (const char* extension : kExtensions) {
            std::filesystem::path candidate = folder / (name + extension);
            std::error_code error;
            // With the error code overload, a missing or unreadable folder counts as not found
            // instead of throwing.
            if (std::filesystem::is_regular_file(candidate, error)) {
                return candidate;
            }
        }
    }
    return {};
}

}  // namespace

std::shared_ptr<AudioClip> AudioClipLibrary::Get(const std::string& name) {
    LibraryState& state = State();
    if (const auto found = state.clips.find(name); found != state.clips.end()) {
        return found->second;
    }
    const std::filesystem::path path = Locate(name);
    if (path.empty()) {
        Debug::LogError(Format("[Audio] No sound named '{0}' in the sound folders.", name));
        return nullptr;
    }
    // The clip carries the library name, not the path, so that JSON written from it can be looked
    // up again.
    std::shared_ptr<AudioClip> clip = AudioClip::Load(path.string(), name);
    if (clip) {
        state.clips.emplace(name, clip);
    }
    return clip;
}

bool AudioClipLibrary::Exists(const std::string& name) {
    // Nothing is decoded here, so Get can still return null for a name that exists.
    return State().clips.contains(name) || !Locate(name).empty();
}

const std::vector<std::filesystem::path>& AudioClipLibrary::Folders() {
    return State().folders;
}

void AudioClipLibrary::SetFolders(std::vector<std::filesystem::path> folders) {
    LibraryState& state = State();
    state.folders = std::move(folders);
    // The same name may lead to a different file in the new folders.
    state.clips.clear();
}

void AudioClipLibrary::Clear() {
    State().clips.clear();
}

}  // namespace Engine

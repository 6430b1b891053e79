// Feeds arbitrary bytes to the stored-settings file reader. A damaged file reads as empty settings; any
// file it reads must save to a file that reads back to the same settings (saved again, the same bytes).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/platform/Debug.h"
#include "engine/platform/PersistentData.h"
#include "engine/platform/PlayerPrefs.h"

namespace {

// Memory-backed where the system has it: every input is written, and the settings are saved durably.
std::filesystem::path ScratchFolder() {
    return std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                     : std::filesystem::temp_directory_path();
}

std::filesystem::path Folder(int which) {
    static const std::filesystem::path base =
        ScratchFolder() / ("ironpact-fuzz-prefs-" + std::to_string(::getpid()));
    return base / std::to_string(which);
}

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

// Points the settings at a folder holding `content` as its file; the settings are read from it on next
// use (they are read again whenever the folder changes, hence the three folders taken in turn).
void UseFile(const std::string& content) {
    static int next = 0;
    const std::filesystem::path folder = Folder(next);
    next = (next + 1) % 3;
    std::filesystem::create_directories(folder);
    std::ofstream(folder / Engine::PlayerPrefs::FILE_NAME, std::ios::binary | std::ios::trunc) << content;
    Engine::PersistentData::SetPath(folder.string());
}

std::string SavedFile() {
    if (!Engine::PlayerPrefs::Save()) {
        __builtin_trap();
    }
    return ReadAll(std::filesystem::path(Engine::PersistentData::FilePath(Engine::PlayerPrefs::FILE_NAME)));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Debug::SetConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    UseFile(std::string(reinterpret_cast<const char*>(data), size));
    Engine::PlayerPrefs::GetInt("FIRST_LAUNCH");
    const std::string first = SavedFile();
    UseFile(first);
    if (SavedFile() != first) {
        __builtin_trap();
    }
    return 0;
}

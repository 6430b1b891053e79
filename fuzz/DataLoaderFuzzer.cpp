// Feeds one JSON text to the loader of records, templates and scenes: read as a record file (records and
// templates), then as a scene file. Bad data must end in a JsonError (or AssetError) naming where it
// is, never in a crash or a hang; the game's own types are registered as the game registers them.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/GameTypes.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/SceneFile.h"
#include "engine/model/ModelError.h"
#include "engine/platform/Debug.h"
#include "engine/reflect/JsonError.h"

namespace {

// Memory-backed where the system has it: every input is written, and the settings are saved durably.
std::filesystem::path ScratchFolder() {
    return std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                     : std::filesystem::temp_directory_path();
}

// A database root of its own, holding nothing but the input: records/input.json and scenes/input.json.
const std::filesystem::path& Root() {
    static const std::filesystem::path root = [] {
        std::filesystem::path folder = ScratchFolder() / ("ironpact-fuzz-data-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "records");
        std::filesystem::create_directories(folder / "scenes");
        return folder;
    }();
    return root;
}

void WriteInput(const std::filesystem::path& path, const std::uint8_t* data, std::size_t size) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Debug::SetConsoleEnabled(false);
    Lumaris::Ironpact::RegisterGameTypes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    WriteInput(Root() / "records" / "input.json", data, size);
    WriteInput(Root() / "scenes" / "input.json", data, size);
    try {
        Engine::AssetDatabase database(Root());
        database.Load({"records/input.json"});
    } catch (const Engine::JsonError&) {
    } catch (const Engine::AssetError&) {
    } catch (const Engine::ModelError&) {
        // An animator naming a model that is not generated here is refused with its file.
    }
    try {
        Engine::AssetDatabase database(Root());
        Engine::SceneFile::Load(database, "input");
    } catch (const Engine::JsonError&) {
    } catch (const Engine::AssetError&) {
    } catch (const Engine::ModelError&) {
    }
    return 0;
}

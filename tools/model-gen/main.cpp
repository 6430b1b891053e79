// Generates the game's models from their JSON descriptions (a rig of named bones, low-poly parts
// bound to bones, attachment nodes, a ragdoll and keyframed clips) into binary glTF files.
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "engine/model/GltfLoader.h"
#include "engine/platform/AtomicFile.h"
#include "engine/reflect/Json.h"
#include "tools/common/ContentToolMain.h"
#include "tools/model-gen/ModelAssembler.h"

namespace {

constexpr std::string_view kUsage =
    "Usage: model-gen --out DIR FILE.json...\n"
    "\n"
    "Writes DIR/<name>.glb for every model description FILE, <name> being the file's name without\n"
    "its extension. A description's \"rig\" names a rig file relative to it.\n";

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error(path.string() + " cannot be opened");
    }
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

void Generate(const std::filesystem::path& source, const std::filesystem::path& outputFolder) {
    ModelGen::ModelDescription model;
    Engine::FromJsonStrict(ReadText(source), model, source.string());
    ModelGen::RigDescription rig;
    if (!model.rig.empty()) {
        const std::filesystem::path rigPath = source.parent_path() / model.rig;
        Engine::FromJsonStrict(ReadText(rigPath), rig, rigPath.string());
    }
    const std::vector<std::uint8_t> bytes = ModelGen::ModelAssembler(model, rig).Build().WriteGlb();
    const std::filesystem::path target = outputFolder / (source.stem().string() + ".glb");
    // What the game cannot load is never written.
    Engine::GltfLoader::LoadMemory(bytes.data(), bytes.size(), target.string());
    std::string error;
    const std::string_view content(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!Engine::AtomicFile::Write(target.string(), content, error)) {
        throw std::runtime_error("cannot write " + target.string() + ": " + error);
    }
}

}  // namespace

int main(int argc, char** argv) {
    return RunContentTool(argc, argv, "model-gen", kUsage.data(), Generate);
}

// Generates the game's models from their JSON descriptions (a rig of named bones, low-poly parts
// bound to bones, attachment nodes, a ragdoll and keyframed clips) into binary glTF files.
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/model/GltfLoader.h"
#include "engine/platform/AtomicFile.h"
#include "tools/common/ContentToolMain.h"
#include "tools/model-gen/DescriptionLoader.h"
#include "tools/model-gen/ModelAssembler.h"

namespace {

constexpr std::string_view kUsage =
    "Usage: model-gen --out DIR FILE.json...\n"
    "\n"
    "Writes DIR/<name>.glb for every model description FILE, <name> being the file's name without\n"
    "its extension. A description's \"rig\", \"partSets\" and \"clipSets\" name files relative to it.\n";

void Generate(const std::filesystem::path& source, const std::filesystem::path& outputFolder) {
    const ModelGen::DescriptionLoader description(source);
    const std::vector<std::uint8_t> bytes =
        ModelGen::ModelAssembler(description.model(), description.rig()).Build().WriteGlb();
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

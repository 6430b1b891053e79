#pragma once

#include <filesystem>

#include <vector>

#include "app/InputScript.h"
#include "engine/app/CommandLine.h"

namespace Lumaris::Ironpact {

// Everything the executable does before its first frame: the game's types, its data, its scene list and
// the first scene.
class GameSetup {
public:
    // False, with the reason on stderr, when the data is bad or the asked-for scene does not exist.
    // Scripted input steps (--input) start with the first frame.
    static bool Run(const Engine::AppOptions& options, std::vector<InputStep> inputSteps = {});
    // After the last frame: the last save reaches the disk while everything it uses is still there.
    static void Shutdown();
    // Reads the physics layer table the game's data and code rely on; false, with the reason on stderr,
    // when the file is missing or bad (found at start-up, not at the first use of a layer).
    static bool LoadProjectLayers(const std::filesystem::path& file);

private:
    // The records, templates and scene files; false, with the reason on stderr, when any is bad.
    static bool LoadData();
    static void SetBuildList();
    static bool LoadFirstScene(const std::string& sceneName);
};

}  // namespace Lumaris::Ironpact

#pragma once

#include "engine/app/CommandLine.h"

namespace Lumaris::Ironpact {

// Everything the executable does before its first frame: the game's types, its data, its scene list and
// the first scene.
class GameSetup {
public:
    // False, with the reason on stderr, when the data is bad or the asked-for scene does not exist.
    static bool Run(const Engine::AppOptions& options);
    // After the last frame: the last save reaches the disk while everything it uses is still there.
    static void Shutdown();

private:
    // The records, templates and scene files; false, with the reason on stderr, when any is bad.
    static bool LoadData();
    static void SetBuildList();
    static bool LoadFirstScene(const std::string& sceneName);
};

}  // namespace Lumaris::Ironpact

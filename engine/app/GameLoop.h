#pragma once

#include <functional>
#include <string>

#include "engine/app/CommandLine.h"

namespace Engine {

// Runs the game: opens the window (or goes headless), calls `setup` to register scenes and services,
// then steps frames until the player quits or --frames is reached. Returns the process exit code.
class GameLoop {
public:
    static constexpr float kHeadlessFrameDelta = 1.0f / 60.0f;

    static int Run(const AppOptions& options, const std::function<bool()>& setup);
    // Writes the frame being drawn as a PNG once it is drawn (a request made during Update shows that
    // frame's scene).
    static void RequestScreenshot(std::string path);
};

}  // namespace Engine

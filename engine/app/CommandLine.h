#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

struct AppOptions {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool fixedStep = false;
    std::optional<std::int64_t> frames;
    std::uint32_t seed = 1;
    std::string dataDir;
    std::string screenshot;
    std::string logFile;
    std::string scene;  // empty: the first scene of the build list
    int windowWidth = 1280;
    int windowHeight = 720;
    std::string inputScript;            // steps of scripted input (empty: none)
    bool autoplay = false;              // the input bot plays the game
    std::optional<int> autoplayLevels;  // the bot stops after this many completed levels
    bool autoplayUpgrades = false;      // between levels the bot buys upgrades (implies autoplay)
};

// Parses the executable's options. On a bad option or value `error` says what is wrong.
class CommandLine {
public:
    struct Result {
        AppOptions options;
        std::string error;
        bool ok() const { return error.empty(); }
    };

    static Result Parse(const std::vector<std::string>& arguments);
    // The option list under a first line of `program` and the game's one-line `description`.
    static std::string Usage(const std::string& program, const std::string& description);
};

}  // namespace Engine

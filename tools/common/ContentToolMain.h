#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

// The shared command line of the content generators: `TOOL --out FOLDER DESCRIPTION...`. Each description
// is turned into its asset in FOLDER; the first bad one stops the run with its name and the reason.
inline int RunContentTool(
    int argc, char** argv, const std::string& toolName, const char* usage,
    const std::function<void(const std::filesystem::path&, const std::filesystem::path&)>& generate) {
    constexpr int kBadInput = 2;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() < 3 || arguments[0] != "--out") {
        std::cerr << usage;
        return kBadInput;
    }
    const std::filesystem::path outputFolder = arguments[1];
    std::error_code created;
    std::filesystem::create_directories(outputFolder, created);
    if (created) {
        std::cerr << toolName << ": cannot create " << outputFolder << ": " << created.message() << "\n";
        return kBadInput;
    }
    for (std::size_t i = 2; i < arguments.size(); ++i) {
        try {
            generate(arguments[i], outputFolder);
        } catch (const std::exception& error) {
            std::cerr << toolName << ": " << arguments[i] << ": " << error.what() << "\n";
            return kBadInput;
        }
    }
    return 0;
}

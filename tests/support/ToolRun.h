#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

// Runs one of the build's own tools (bin/NAME) with its arguments and keeps what it printed.
struct ToolRun {
    int exitCode = -1;
    std::string output;  // standard output and error together
};

inline ToolRun RunBuiltTool(const std::string& name, const std::string& arguments) {
    const std::filesystem::path tool = std::filesystem::path(IRONPACT_BINARY_DIR) / "bin" / name;
    EXPECT_TRUE(std::filesystem::exists(tool)) << "build the " << name << " target first";
    ToolRun run;
    FILE* pipe = popen((tool.string() + " " + arguments + " 2>&1").c_str(), "r");
    if (!pipe) {
        return run;
    }
    std::array<char, 4096> chunk{};
    while (std::fgets(chunk.data(), static_cast<int>(chunk.size()), pipe)) {
        run.output += chunk.data();
    }
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

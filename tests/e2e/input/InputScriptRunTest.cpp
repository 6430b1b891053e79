#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "e2e/GameProcess.h"

namespace E2E {
namespace {

std::string WriteScript(const std::string& folder, const std::string& steps) {
    const std::string path = folder + "/steps.txt";
    std::ofstream(path) << steps;
    return path;
}

RunResult RunScript(const std::string& folder, const std::string& steps,
                    const std::vector<std::string>& extra = {}) {
    std::vector<std::string> arguments{"--fixed-step", "--data-dir", folder, "--input",
                                       WriteScript(folder, steps)};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return RunGame(arguments);
}

// The script plays the game from its first scene: the menu opens (the loading screen stays over it for its
// first seconds), its play button is tapped, the game page opens over the first room, the shot is taken
// at the asked window size and the run ends on quit.
TEST(InputScriptRunTest, AScriptTapsPlayShootsTheGameAndQuits) {
    const std::string folder = MakeTempFolder("ironpact-input");
    const std::string shot = folder + "/game.png";
    const RunResult run = RunScript(folder,
                                    "wait-page UIMainMenu 30\n"
                                    "wait 3\n"
                                    "tap Tap To Play\n"
                                    "wait-page UIGame 30\n"
                                    "wait 1.5\n"
                                    "shot " +
                                        shot +
                                        "\n"
                                        "quit\n",
                                    {"--window", "960x540"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    for (const char* step :
         {"wait-page UIMainMenu 30", "tap Tap To Play", "wait-page UIGame 30", "wait 1.5", "quit"}) {
        EXPECT_NE(run.errors.find(std::string("[Input] ") + step + "\n"), std::string::npos) << step;
    }
    EXPECT_LT(run.errors.find("[Input] tap Tap To Play"), run.errors.find("[Input] wait-page UIGame"));
    const Image image = LoadPng(shot);
    ASSERT_FALSE(image.empty()) << run.errors;
    EXPECT_EQ(image.width, 960);
    EXPECT_EQ(image.height, 540);
    // The warm sand of the first room fills the middle of the screen once play has started.
    const unsigned char* middle = image.At(480, 270);
    EXPECT_GT(middle[0], middle[2] + 40) << int(middle[0]) << "," << int(middle[1]) << "," << int(middle[2]);
}

TEST(InputScriptRunTest, AWaitThatRunsOutEndsTheRunWithExitCode3) {
    struct Case {
        const char* steps;
        const char* logged;
    };
    const Case cases[] = {
        {"wait-page UIComplete 1\nquit\n", "[Input] timeout: wait-page UIComplete 1\n"},
        {"wait-object No Such Object 1\nquit\n", "[Input] timeout: wait-object No Such Object 1\n"},
        {"wait-page UIMainMenu 30\ntap No Such Button\nquit\n", "[Input] not found: tap No Such Button\n"},
    };
    for (const Case& c : cases) {
        const std::string folder = MakeTempFolder("ironpact-input-timeout");
        const RunResult run = RunScript(folder, c.steps);
        EXPECT_EQ(run.exitCode, 3) << c.steps << run.errors;
        EXPECT_NE(run.errors.find(c.logged), std::string::npos) << run.errors;
        EXPECT_EQ(run.errors.find("[Input] quit"), std::string::npos) << "nothing runs after it";
    }
}

TEST(InputScriptRunTest, ABadScriptIsABadValue) {
    const std::string folder = MakeTempFolder("ironpact-input-bad");
    const RunResult bad = RunScript(folder, "wait-page UIMainMenu\n");
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.errors.find("line 1: expected 'wait-page CLASS TIMEOUT'"), std::string::npos) << bad.errors;
}

}  // namespace
}  // namespace E2E

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "e2e/GameProcess.h"

namespace E2E {
namespace {

constexpr int kRunTimeoutSeconds = 600;

// A number the bot's closing line reports, e.g. "coins" in "... coins 120 ...".
int SummaryValue(const std::string& summary, const std::string& name) {
    std::smatch match;
    const std::regex pattern(" " + name + " (-?[0-9]+)");
    return std::regex_search(summary, match, pattern) ? std::stoi(match[1]) : -1;
}

RunResult Autoplay(const std::string& folder, const std::vector<std::string>& extra) {
    std::vector<std::string> arguments{"--data-dir", folder};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return RunGame(arguments, kRunTimeoutSeconds);
}

// From a fresh data folder the bot plays world 1 from its first level, and the save it leaves is at the
// fourth level holding the coins the bot reported. The shipped game scene has no enemy module yet, so the
// bot plays the game scene with stand-in enemies in its rooms.
TEST(AutoplayRunTest, TheBotClearsTheFirstThreeLevelsAndTheSaveHoldsTheFourth) {
    const std::string folder = MakeTempFolder("ironpact-bot-levels");
    const RunResult run = Autoplay(folder, {"--headless", "--scene", "BotFight", "--autoplay-levels", "3"});
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    for (const char* level : {"level 1 ", "level 2 ", "level 3 "}) {
        EXPECT_NE(run.output.find(std::string("[Bot] level complete: world 1 ") + level), std::string::npos)
            << level << run.output;
    }
    const std::string summary = LastLineStartingWith(run.output, "[Bot] done:");
    ASSERT_FALSE(summary.empty()) << run.output;
    EXPECT_EQ(SummaryValue(summary, "levels"), 3) << summary;
    const int coins = SummaryValue(summary, "coins");
    EXPECT_GT(coins, 0) << summary;
    EXPECT_FALSE(LastLineStartingWith(run.output, "frames=").empty()) << run.output;

    const std::string dump = DumpSave(folder);
    EXPECT_NE(dump.find(R"({\"WorldIndex\":0,\"LevelIndex\":3,)"), std::string::npos) << dump;
    EXPECT_NE(dump.find("{\\\"amount\\\":" + std::to_string(coins) + "}"), std::string::npos) << coins << "\n"
                                                                                              << dump;
}

TEST(AutoplayRunTest, TheSameSeedPlaysTheSameGame) {
    std::vector<std::string> digests;
    for (int run = 0; run < 2; ++run) {
        const std::string folder = MakeTempFolder("ironpact-bot-seed");
        const RunResult result =
            Autoplay(folder, {"--headless", "--scene", "BotFight", "--seed", "7", "--autoplay-levels", "1"});
        ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
        digests.push_back(LastLineStartingWith(result.output, "frames="));
    }
    ASSERT_FALSE(digests[0].empty());
    EXPECT_EQ(digests[0], digests[1]);
}

// A scene with nothing to play: no page to answer and no character to walk.
TEST(AutoplayRunTest, AMinuteWithoutProgressEndsTheRunWithExitCode3) {
    const std::string folder = MakeTempFolder("ironpact-bot-stuck");
    const RunResult run = Autoplay(folder, {"--headless", "--scene", "EngineTest", "--autoplay"});
    EXPECT_EQ(run.exitCode, 3) << run.output << run.errors;
    const std::string summary = LastLineStartingWith(run.output, "[Bot] stuck: no progress for 60 s");
    EXPECT_NE(summary.find("time 6"), std::string::npos) << run.output;
    EXPECT_FALSE(LastLineStartingWith(run.output, "frames=").empty()) << run.output;
}

// Share of the pixels of rows [y0, y1) of a shot that pass a colour test.
template <typename Test>
double ShareOf(const Image& image, int y0, int y1, Test test) {
    long matching = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const unsigned char* pixel = image.At(x, y);
            matching += test(pixel[0], pixel[1], pixel[2]) ? 1 : 0;
        }
    }
    return static_cast<double>(matching) / (static_cast<double>(image.width) * (y1 - y0));
}

// In a window at the fixed step the bot fights the stand-in enemies of the first room and finishes the
// level; a script beside it taps play and takes the shots.
TEST(AutoplayRunTest, AWindowedLevelShowsTheFightAndTheCompletePage) {
    const std::string folder = MakeTempFolder("ironpact-bot-shots");
    const std::string fight = folder + "/fight.png";
    const std::string complete = folder + "/complete.png";
    const std::string script = folder + "/shots.txt";
    std::ofstream(script)
        << "wait-page UIMainMenu 60\nwait 3\ntap Tap To Play\nwait-page UIGame 60\nwait 4\nshot " << fight
        << "\nwait-page UIComplete 600\nshot " << complete << "\nquit\n";
    const RunResult run = RunGame({"--fixed-step", "--window", "960x540", "--data-dir", folder, "--scene",
                                   "BotFight", "--autoplay", "--input", script},
                                  kRunTimeoutSeconds);
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    EXPECT_NE(run.output.find("[Bot] level complete: world 1 level 1 "), std::string::npos) << run.output;

    // The red stand-ins stand on the sand in the middle of the room while the character fires at them.
    const Image fightShot = LoadPng(fight);
    ASSERT_FALSE(fightShot.empty()) << run.errors;
    const double standIns =
        ShareOf(fightShot, 200, 420, [](int r, int g, int b) { return r > 170 && g < 90 && b < 110; });
    EXPECT_GT(standIns, 0.003) << standIns;
    const unsigned char* floor = fightShot.At(480, 380);
    EXPECT_GT(floor[0], floor[2] + 40) << int(floor[0]) << "," << int(floor[1]) << "," << int(floor[2]);

    // The complete page: gold dots all over and the white level card in the middle.
    const Image completeShot = LoadPng(complete);
    ASSERT_FALSE(completeShot.empty()) << run.errors;
    const double gold = ShareOf(completeShot, 0, completeShot.height,
                                [](int r, int g, int b) { return r > 230 && g > 180 && g < 230 && b < 140; });
    EXPECT_GT(gold, 0.08) << gold;
    const unsigned char* card = completeShot.At(350, 125);
    EXPECT_GT(card[2], 235) << int(card[0]) << "," << int(card[1]) << "," << int(card[2]);
}

}  // namespace
}  // namespace E2E

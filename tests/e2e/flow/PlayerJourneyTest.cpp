#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/GameProcess.h"

namespace E2E {
namespace {

// A bound, not a figure: a sanitizer build on a busy machine plays these journeys several times slower.
constexpr int kRunTimeoutSeconds = 480;

bool IsGold(const Colour& c) {
    return c.r > 170 && c.g > 100 && c.b < 110 && c.r > c.b + 90;
}
bool IsCyan(const Colour& c) {
    return c.b > 180 && c.g > 120 && c.r < 110 && c.b > c.r + 100;
}
bool IsWhite(const Colour& c) {
    return c.r > 235 && c.g > 235 && c.b > 235;
}
bool IsGreen(const Colour& c) {
    return c.g > c.r + 40 && c.g > c.b + 20;
}
bool IsDarkRed(const Colour& c) {
    return c.r > c.g + 30 && c.r > c.b + 30 && c.r < 150;
}
bool IsWarmSand(const Colour& c) {
    return c.r > c.b + 40;
}
// Cyan and gold under the tutorial's 70 % black dim.
bool IsDimCyan(const Colour& c) {
    return c.b > c.r + 30 && c.b < 130;
}
bool IsDimGold(const Colour& c) {
    return c.r > c.b + 25 && c.g > c.b && c.r < 120;
}

RunResult RunScript(const std::string& folder, const std::string& steps, std::vector<std::string> arguments) {
    const std::string script = folder + "/steps.txt";
    std::ofstream(script) << steps;
    arguments.insert(arguments.end(), {"--fixed-step", "--data-dir", folder, "--input", script});
    return RunGame(arguments, kRunTimeoutSeconds);
}

// Each line of `steps` was logged as an "[Input]" step, in that order.
void ExpectStepsLogged(const std::string& log, const std::string& steps) {
    std::size_t from = 0;
    std::istringstream lines(steps);
    for (std::string step; std::getline(lines, step);) {
        const std::size_t at = log.find("[Input] " + step + "\n", from);
        ASSERT_NE(at, std::string::npos) << step << "\n" << log;
        from = at;
    }
}

int CoinsOfCompletedLevel(const std::string& output) {
    std::smatch match;
    const std::regex pattern(R"(\[Bot\] level complete: world 1 level 1 .* coins ([0-9]+))");
    return std::regex_search(output, match, pattern) ? std::stoi(match[1]) : -1;
}

class FirstLevelJourneyTest : public testing::TestWithParam<const char*> {};

// From a fresh data folder: the menu, play tapped by the script, the bot plays the first level to its end,
// the complete page with its card panel, continue, and the menu again with the stars flown into the bar,
// dimmed by the character tutorial.
TEST_P(FirstLevelJourneyTest, TheBotPlaysTheFirstLevelAndTheMenuShowsWhatItEarned) {
    const std::string folder = MakeTempFolder("ironpact-journey");
    const std::string steps =
        "wait-page UIMainMenu 30\n"
        "wait 4\n"
        "shot " +
        folder +
        "/menu-before.png\n"
        "tap Tap To Play\n"
        "wait-page UIGame 30\n"
        "wait 1.5\n"
        "shot " +
        folder +
        "/game.png\n"
        "wait-page UIComplete 60\n"
        "wait 0.3\n"
        "shot " +
        folder +
        "/complete.png\n"
        "tap Tap To Continue\n"
        "wait-page UIMainMenu 30\n"
        "wait 3\n"
        "shot " +
        folder +
        "/menu-after.png\n"
        "quit\n";
    const RunResult run = RunScript(folder, steps, {"--autoplay", "--window", GetParam()});
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    ExpectStepsLogged(run.errors, steps);
    EXPECT_NE(run.errors.find("Done!"), std::string::npos) << run.errors;
    const std::size_t continued = run.errors.find("[Input] tap Tap To Continue");
    EXPECT_NE(run.errors.find("[Save Controller]: Game is saved!", continued), std::string::npos)
        << run.errors;

    ExpectProbes(folder + "/menu-before.png",
                 {
                     {"experience star badge", 36, 56, IsCyan},
                     {"the empty bar", 90, 48, [](const Colour& c) { return !IsCyan(c); }},
                     {"coin of the coin counter", 1057, 46, IsGold},
                 });
    ExpectProbes(folder + "/game.png", {{"the sand of the first room", 640, 360, IsWarmSand}});
    ExpectProbes(folder + "/complete.png", {
                                               {"white card beside the level", 470, 165, IsWhite},
                                               {"coin of the coin counter", 509, 237, IsGold},
                                               {"star of the experience counter", 670, 237, IsCyan},
                                           });
    // The level's coins pay for the first character upgrade: the tutorial dims the menu and lifts the tab.
    ExpectProbes(folder + "/menu-after.png",
                 {
                     {"experience star badge under the dim", 36, 56, IsDimCyan},
                     {"the bar filled to 20 of 50 under the dim", 90, 48, IsDimCyan},
                     {"coin of the coin counter under the dim", 1057, 46, IsDimGold},
                     {"the character tab lifted above the dim, gold with something to buy", 500, 610, IsGold},
                     {"the hand over the tab", 548, 465, IsWhite},
                     {"the far wall where the character left, with no health bar left over it", 610, 166,
                      [](const Colour& c) { return !IsGreen(c); }},
                 });

    // The page counted the level's coins and 20 experience; the save holds both.
    const int coins = CoinsOfCompletedLevel(run.output);
    ASSERT_GT(coins, 0) << run.output;
    const std::string dump = DumpSave(folder);
    EXPECT_NE(dump.find(R"({\"currentLevel\":1,\"currentExperiencePoints\":20})"), std::string::npos) << dump;
    EXPECT_NE(dump.find(R"({\"isActive\":true,\"isFinished\":true,\"progress\":0})"), std::string::npos)
        << "the first level's tutorial is over\n"
        << dump;
    EXPECT_NE(dump.find("{\\\"amount\\\":" + std::to_string(coins) + "}"), std::string::npos) << coins << "\n"
                                                                                              << dump;
}

INSTANTIATE_TEST_SUITE_P(Windows, FirstLevelJourneyTest, testing::Values("1280x720", "960x540"));

// The pixels of a box of the shot, at 1280 x 720, that pass a test.
int CountInBox(const Image& image, int left, int top, int right, int bottom, bool (*passes)(const Colour&)) {
    int count = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const unsigned char* pixel = image.At(x, y);
            count += passes(Colour{pixel[0], pixel[1], pixel[2]}) ? 1 : 0;
        }
    }
    return count;
}

// A fresh player's first level: the chevron line leads from the character to the enemy under "KILL THE
// ENEMY", and the pause button is hidden until the tutorial ends.
TEST(PlayerJourneyTest, TheFirstLevelsTutorialPointsAtTheEnemyWithTheGameUnpausable) {
    const std::string folder = MakeTempFolder("ironpact-journey-tutorial");
    const std::string steps =
        "wait-page UIMainMenu 30\n"
        "wait 3\n"
        "tap Tap To Play\n"
        "wait-page UIGame 30\n"
        "wait 1.5\n"
        "shot " +
        folder +
        "/tutorial.png\n"
        "quit\n";
    const RunResult run = RunScript(folder, steps, {});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ExpectStepsLogged(run.errors, steps);
    const Image shot = LoadPng(folder + "/tutorial.png");
    ASSERT_EQ(shot.width, 1280) << "the probes are placed for the default window";
    ExpectProbes(folder + "/tutorial.png", {
                                               {"no pause button, the backdrop shows", 47, 47,
                                                [](const Colour& c) { return c.b > 100; }},
                                               {"the sand of the first room", 640, 650, IsWarmSand},
                                           });
    // Half-white chevrons on the sand between the character and the enemy.
    EXPECT_GT(CountInBox(shot, 600, 430, 690, 560,
                         [](const Colour& c) { return c.r > 225 && c.b > 165 && c.g > 195; }),
              60);
    // The label's white letters with their dark outline, over the enemy.
    EXPECT_GT(CountInBox(shot, 440, 260, 840, 420, IsWhite), 1200);
    EXPECT_GT(CountInBox(shot, 440, 260, 840, 420, [](const Colour& c) { return c.r + c.g + c.b < 120; }),
              800);
}

// From a save at the second level: play, pause, resume, then walk to and fro (the character only fires
// standing still) until the enemies win; the game-over page's continue, once shown, leads to the menu.
TEST(PlayerJourneyTest, WalkingWithoutFiringEndsInGameOverAndContinueLeadsToTheMenu) {
    const std::string folder = MakeTempFolder("ironpact-journey-death");
    SetSaveObject(folder, "level", R"({"WorldIndex":0,"LevelIndex":1,"LastCompletedLevelCoinBalance":0})");
    std::string walk;
    for (int turn = 0; turn < 8; ++turn) {
        walk += "key W 2.5\nkey S 2.5\n";
    }
    const std::string steps =
        "wait-page UIMainMenu 30\n"
        "wait 3\n"
        "tap Tap To Play\n"
        "wait-page UIGame 30\n"
        "wait 1.5\n"
        "tap Pause Button\n"
        "wait 1\n"
        "shot " +
        folder +
        "/pause.png\n"
        "tap Resume Button\n"
        "wait 1\n" +
        walk +
        "wait-page UIGameOver 20\n"
        "wait 3.5\n"
        "shot " +
        folder +
        "/over.png\n"
        "tap Tap To Continue\n"
        "wait-page UIMainMenu 30\n"
        "quit\n";
    const RunResult run = RunScript(folder, steps, {});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ExpectStepsLogged(run.errors, steps);
    ExpectProbes(folder + "/pause.png",
                 {
                     {"green resume button", 530, 337, IsGreen},
                     {"the room dimmed", 200, 400, [](const Colour& c) { return c.r + c.g + c.b < 300; }},
                 });
    ExpectProbes(folder + "/over.png", {
                                           {"dark red background", 100, 500, IsDarkRed},
                                           {"the white skull above the title", 640, 142, IsWhite},
                                       });
}

}  // namespace
}  // namespace E2E

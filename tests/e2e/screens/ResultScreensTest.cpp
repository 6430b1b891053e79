/*
 * Plays a won and a lost level through scripted runs and probes the pages that follow. RunScript
 * turns a list of steps into a game run, the steps leave screenshots in the test's folder, and the
 * predicates judge single pixels of them. The winning test also reads the log and the save, so
 * that the rewards are checked where they are stored and not just where they are drawn. Each test
 * uses its own folder, which keeps scripts, saves and pictures apart.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/GameProcess.h"

namespace E2E {
namespace {

// The unnamed namespace keeps these predicates local to their source file, so equal names
// elsewhere may have other limits.
bool IsGold(const Colour& c) {
    return c.r > 170 && c.g > 100 && c.b < 110 && c.r > c.b + 90;
}
bool IsCyan(const Colour& c) {
    return c.b > 180 && c.g > 120 && c.r < 110 && c.b > c.r + 100;
}
bool IsWhite(const Colour& c) {
    return c.r > 235 && c.g > 235 && c.b > 235;
}
// Needs a clear lead of red as well as a dark tone: 90, 20, 25 passes, while black and a bright
// 200, 20, 20 both fail.
bool IsDarkRed(const Colour& c) {
    return c.r > c.g + 30 && c.r > c.b + 30 && c.r < 150;
}

// The script always goes to steps.txt in the given folder, so a second call with the same folder
// replaces the first script. The temporary stream closes at the end of its statement, before the
// game reads the file.
RunResult RunScript(const std::string& folder, const std::string& scene, const std::string& steps,
                    const std::string& window = "1280x720") {
    const std::string script = folder + "/steps.txt";
    std::ofstream(script) << steps;
    return RunGame(
        {"--fixed-step", "--data-dir", folder, "--scene", scene, "--window", window, "--input", script});
}

// Shared by the tests at 1280x720 and at 960x540.
const std::vector<Probe> kCompleteProbes = {
    {"white card beside the level", 470, 165, IsWhite},
    {"coin of the coin counter", 509, 237, IsGold},
    {"star of the experience counter", 670, 237, IsCyan},
};

// The stand-in plays the first level: the complete page counts its 30 coins and 20 experience and deals
// the card panel of the weapon whose cards dropped; after continue the menu's bar fills with the stars.
TEST(ResultScreensTest, TheCompletePageThenTheMenuWithTheExperienceGained) {
    const std::string folder = MakeTempFolder("ironpact-complete");
    // The script sends no tap between the two shots: the GameTest scene itself has to continue
    // from the complete page, or the wait for the menu is not met.
    const RunResult run = RunScript(folder, "GameTest",
                                    "wait-page UIComplete 60\n"
                                    "wait 0.3\n"
                                    "shot " +
                                        folder +
                                        "/complete.png\n"
                                        "wait-page UIMainMenu 30\n"
                                        "wait 3\n"
                                        "shot " +
                                        folder +
                                        "/menu.png\n"
                                        "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ExpectProbes(LoadPng(folder + "/complete.png"), kCompleteProbes);
    ExpectProbes(LoadPng(folder + "/menu.png"), {
                                                    {"experience star badge", 36, 56, IsCyan},
                                                    {"the bar filled to 20 of 50", 90, 48, IsCyan},
                                                    {"coin of the coin counter", 1057, 46, IsGold},
                                                });
    const std::size_t continued = run.errors.find("[Game Test] Continue");
    // The position is the starting point of the next search, which counts only a save logged after
    // continue; one made earlier in the run does not satisfy it.
    ASSERT_NE(continued, std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("[Save Controller]: Game is saved!", continued), std::string::npos);
    const std::string dump = DumpSave(folder);
    // In a raw string the backslashes are literal characters. The dump holds each object as JSON
    // text inside a JSON string, so its inner quotes appear escaped.
    EXPECT_NE(dump.find(R"({\"currentLevel\":1,\"currentExperiencePoints\":20})"), std::string::npos) << dump;
    EXPECT_NE(dump.find(R"({\"amount\":30})"), std::string::npos) << dump;
}

// Both windows are 16:9, so the page keeps its proportions and the probe list of the larger one is
// used again.
TEST(ResultScreensTest, TheCompletePageKeepsItsLookAtASmallerWindow) {
    const std::string folder = MakeTempFolder("ironpact-complete-small");
    const RunResult run =
        RunScript(folder, "GameTest",
                  "wait-page UIComplete 60\nwait 0.3\nshot " + folder + "/complete.png\nquit\n", "960x540");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const Image image = LoadPng(folder + "/complete.png");
    // Confirms that the smaller window really took effect; at the default size the probes would
    // only repeat the previous test.
    EXPECT_EQ(image.width, 960);
    ExpectProbes(image, kCompleteProbes);
}

// Looser than a check for a solid button, as it has to recognise a small glyph at a single pixel.
bool IsGreen(const Colour& c) {
    return c.g > c.r + 40 && c.g > c.b + 20;
}

// The game-over page over dark red dots: "TAP TO CONTINUE" appears after 3 s, and with a pad in use it
// carries the pad button's glyph once continue works.
TEST(ResultScreensTest, TheGameOverPageIsDarkRed) {
    const std::string folder = MakeTempFolder("ironpact-game-over");
    // The shots fall about 2.4 and 3.2 seconds after the pad press, on either side of the 3 second
    // mark. Changing either wait can put both on the same side. The pad press comes first so that
    // the pad counts as the device in use.
    const RunResult run = RunScript(folder, "GameTestDeath",
                                    "wait-page UIGameOver 60\n"
                                    "pad dpdown\n"
                                    "wait 2.4\n"
                                    "shot " +
                                        folder +
                                        "/over-waiting.png\n"
                                        "wait 0.8\n"
                                        "shot " +
                                        folder +
                                        "/over.png\n"
                                        "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // The same pixel is probed in both pictures, first for not being green and then for being
    // green, so a glyph that shows too early fails as surely as one that never shows.
    ExpectProbes(LoadPng(folder + "/over-waiting.png"),
                 {{"no glyph while continue waits", 823, 611, [](const Colour& c) { return !IsGreen(c); }}});
    ExpectProbes(LoadPng(folder + "/over.png"),
                 {
                     {"dark red background", 100, 500, IsDarkRed},
                     {"the white skull above the title", 640, 142, IsWhite},
                     {"the pad's A glyph beside TAP TO CONTINUE", 823, 611, IsGreen},
                 });
}

}  // namespace
}  // namespace E2E

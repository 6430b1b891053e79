/*
 * Starts the game on an empty data folder and checks its first seconds in two ways: a headless run
 * through its log, and two windowless-input runs through screenshots taken at an early and a late
 * frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "e2e/GameProcess.h"

namespace E2E {
namespace {

// The brightest pixel of a horizontal band of rows, as the sum of its channels.
int BrightestInRows(const Image& image, int top, int bottom) {
    // Sums run from 0 to 765 for white; the bottom row is excluded, and an empty band gives 0.
    int brightest = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const unsigned char* pixel = image.At(x, y);
            brightest = std::max(brightest, pixel[0] + pixel[1] + pixel[2]);
        }
    }
    return brightest;
}

TEST(StartupTest, StartsEveryServiceCleanlyOnAFreshDataFolder) {
    const std::string data = MakeTempFolder("ironpact-start");
    const RunResult run =
        RunGame({"--headless", "--frames", "30", "--data-dir", data, "--log", data + "/log.txt"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const std::string log = ReadFile(data + "/log.txt");
    // This positive check comes first because an empty log would pass both searches below.
    EXPECT_NE(log.find("[Save Controller]: Save is loaded!"), std::string::npos) << log;
    EXPECT_EQ(log.find("Warning:"), std::string::npos) << log;
    EXPECT_EQ(log.find("Error:"), std::string::npos) << log;
    std::filesystem::remove_all(data);
}

// At a fixed step of 1/60 s, 20 frames fall in the first second and 300 come after the loading
// screen's 3 s minimum and its fade.
TEST(StartupTest, LoadingScreenShowsItsMessageThenGivesWayToTheGameScene) {
    const std::string data = MakeTempFolder("ironpact-loading");
    // Frame 20 is about 0.33 s in and frame 300 is 5 s in. Both runs share one folder, so the
    // second starts on whatever the first saved.
    const Image loading = RunWithScreenshot("", 20, data).image;
    const Image game = RunWithScreenshot("", 300, data).image;
    ASSERT_FALSE(loading.empty());
    ASSERT_FALSE(game.empty());
    const unsigned char* corner = loading.At(4, 4);
    EXPECT_LT(corner[0] + corner[1] + corner[2], 100) << "the dark loading screen covers the whole window";
    // A sum above 600 needs channels averaging over 200, which the dark backdrop cannot reach.
    EXPECT_GT(BrightestInRows(loading, 455, 505), 600) << "the white \"Loading..\" line under the bar";
    const unsigned char* sky = game.At(20, game.height / 2);
    EXPECT_GT(sky[2], sky[0] + 40) << "the game camera's blue beside the room once loading has finished";
    const unsigned char* floor = game.At(game.width / 2, game.height / 2);
    EXPECT_GT(floor[0], floor[2] + 40) << "the loading screen is gone: the first room's warm floor shows";
    // A failed ASSERT returns earlier and leaves the folder on disk; a failed EXPECT still gets
    // here.
    std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace E2E

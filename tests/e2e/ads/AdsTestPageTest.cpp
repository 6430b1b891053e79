#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "e2e/GameProcess.h"

namespace E2E {
namespace {

// The stand-in ads' colours (0.207, 0.305, 0.717) and (0.211, 0.211, 0.321), as 8-bit values.
constexpr int kBanner[] = {53, 78, 183};
// Each part is multiplied by 255 and rounded: 0.211 gives 54 and 0.321 gives 82.
constexpr int kFullScreen[] = {54, 54, 82};

::testing::AssertionResult IsColour(const Image& image, int x, int y, const int (&expected)[3]) {
    const unsigned char* pixel = image.At(x, y);
    for (int channel = 0; channel < 3; ++channel) {
        if (std::abs(pixel[channel] - expected[channel]) > 6) {
            return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << int(pixel[0])
                                                 << "," << int(pixel[1]) << "," << int(pixel[2]);
        }
    }
    return ::testing::AssertionSuccess();
}

struct LoggedShot {
    RunResult run;
    Image image;
    std::string log;
};

// Like RunWithScreenshot, with the log added. Picture and log are read only after RunGame returns,
// when the game has finished writing them.
LoggedShot RunLogged(const std::string& scene, int frames, const std::string& folder) {
    const std::string shot = folder + "/frame" + std::to_string(frames) + ".png";
    std::vector<std::string> arguments{"--fixed-step", "--frames", std::to_string(frames),
                                       "--screenshot", shot,       "--data-dir",
                                       folder,         "--log",    folder + "/log.txt"};
    if (!scene.empty()) {
        arguments.insert(arguments.end(), {"--scene", scene});
    }
    LoggedShot result{RunGame(arguments), {}, {}};
    result.image = LoadPng(shot);
    result.log = ReadFile(folder + "/log.txt");
    return result;
}

// The page's script taps at fixed frames: the interstitial is up at 120, the rewarded video at 230, and by
// 400 both were closed and the banner shows.
TEST(AdsTestPageTest, TheScriptedTapsShowEachAdAndLogTheirResults) {
    // A run saves the picture of its last frame only, so each moment needs a run of its own with
    // that frame count.
    const struct {
        int frames;
        const char* what;
    } shots[] = {{120, "interstitial"}, {230, "rewarded video"}, {400, "page with banner"}};
    for (const auto& shot : shots) {
        SCOPED_TRACE(shot.what);
        // A new folder per run keeps saves and logs of an earlier shot from affecting this one.
        const std::string folder = MakeTempFolder("ironpact-ads");
        const LoggedShot result = RunLogged("AdsTest", shot.frames, folder);
        ASSERT_EQ(result.run.exitCode, 0) << result.run.errors;
        ASSERT_FALSE(result.image.empty());
        const Image& image = result.image;
        if (shot.frames == 120) {
            // A point near the top-left corner shows the full-screen colour only while such an ad
            // covers the page.
            EXPECT_TRUE(IsColour(image, 20, 20, kFullScreen));
            // Measured from the middle and the bottom edge, since the buttons' places depend on
            // the size of the shot. The buttons share the banner's colour.
            EXPECT_TRUE(IsColour(image, image.width / 2 - 100, image.height - 140, kBanner))
                << "the close button";
        } else if (shot.frames == 230) {
            EXPECT_TRUE(IsColour(image, 20, 20, kFullScreen));
            EXPECT_TRUE(IsColour(image, image.width / 2 - 100, image.height - 230, kBanner)) << "get reward";
        } else {
            // Left edge, a third across and right edge: together they show that the banner spans
            // the full width.
            for (const int x : {4, image.width / 3, image.width - 4}) {
                EXPECT_TRUE(IsColour(image, x, image.height - 6, kBanner)) << "the banner along the bottom";
            }
            EXPECT_FALSE(IsColour(image, 20, 20, kFullScreen)) << "no full-screen ad is left open";
            // By frame 400 the script has been through a reward that was granted and one that was
            // not, so the log must hold both results.
            for (const char* line :
                 {"[AdsManager]: Interstitial is displayed!", "[AdsManager]: Reward is received",
                  "[AdsManager]: Reward isn't received"}) {
                EXPECT_NE(result.log.find(line), std::string::npos) << line << "\n" << result.log;
            }
        }
        std::filesystem::remove_all(folder);
    }
}

// Counts lines, not matches: a line that holds the needle twice adds 1. That fits the analytics
// file, where each event is looked for on a line of its own.
int CountLines(const std::string& text, const std::string& needle) {
    std::istringstream lines(text);
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        count += line.find(needle) != std::string::npos;
    }
    return count;
}

TEST(AdsTestPageTest, TheGameShowsTheStandInBannerAndCountsEachAppOpen) {
    // Both runs share this folder on purpose; with one each, the event count below would never
    // reach 2.
    const std::string folder = MakeTempFolder("ironpact-game-ads");
    const LoggedShot first = RunLogged("", 300, folder);
    ASSERT_EQ(first.run.exitCode, 0) << first.run.errors;
    EXPECT_NE(first.log.find("[AdsManager]: Dummy is trying to initialize!"), std::string::npos) << first.log;
    ASSERT_FALSE(first.image.empty());
    for (const int x : {4, first.image.width / 2 + 200, first.image.width - 4}) {
        EXPECT_TRUE(IsColour(first.image, x, first.image.height - 4, kBanner))
            << "the banner along the bottom";
    }
    // The second start only has to record its app open, so it runs without a window and for a few
    // frames.
    const RunResult second = RunGame({"--headless", "--frames", "30", "--data-dir", folder});
    ASSERT_EQ(second.exitCode, 0) << second.errors;
    // One event from each start. A 1 would mean that the second run overwrote the file instead of
    // adding to it, or recorded nothing.
    EXPECT_EQ(CountLines(ReadFile(folder + "/analytics.jsonl"), "\"event\":\"app_open\""), 2);
    // A failed ASSERT returns before this line, so the folder then stays on disk with its log and
    // picture.
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace E2E

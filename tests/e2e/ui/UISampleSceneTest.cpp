#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "e2e/GameProcess.h"

namespace E2E {
namespace {

// Whether the pixel is within `tolerance` of the colour in every channel.
bool Near(const Image& image, int x, int y, int r, int g, int b, int tolerance = 30) {
    const unsigned char* pixel = image.At(x, y);
    return std::abs(pixel[0] - r) <= tolerance && std::abs(pixel[1] - g) <= tolerance &&
           std::abs(pixel[2] - b) <= tolerance;
}

std::string Describe(const Image& image, int x, int y) {
    const unsigned char* pixel = image.At(x, y);
    return std::to_string(pixel[0]) + "," + std::to_string(pixel[1]) + "," + std::to_string(pixel[2]);
}

// The sample page on a 1280 x 720 screen: the scripted pointer taps the tint button, whose indicator
// turns from red to green; the bars, the inline sprite and the clipped list are where the page puts them.
TEST(UISampleSceneTest, TappingTheTintButtonTurnsTheIndicatorGreenOnScreen) {
    const std::string folder = MakeTempFolder("ironpact-ui");
    const ShotRun shot = RunWithScreenshot("UISample", 90, folder);
    const RunResult& run = shot.run;
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_NE(run.errors.find("[UISample] button clicked"), std::string::npos) << run.errors;
    EXPECT_EQ(LastLineStartingWith(run.errors, "[UISample]"), "[UISample] page=shown indicator=green")
        << run.errors;

    const Image& image = shot.image;
    ASSERT_FALSE(image.empty()) << "no screenshot written";
    ASSERT_EQ(image.width, 1280);
    ASSERT_EQ(image.height, 720);
    struct Probe {
        const char* what;
        int x, y, r, g, b;
    };
    const Probe probes[] = {
        {"indicator, green after the tap", 790, 400, 26, 217, 51},
        {"tint button", 450, 400, 51, 89, 230},
        {"page background", 60, 360, 31, 41, 71},
        {"sliced bar, filled centre", 520, 200, 51, 204, 77},
        {"sliced bar, its left border", 342, 200, 30, 120, 45},
        {"sliced bar, past the fill: the track", 820, 200, 77, 77, 77},
        {"filled bar, inside", 400, 270, 255, 140, 26},
        {"filled bar, past the fill: the panel", 700, 270, 56, 69, 102},
        {"inline coin sprite", 740, 110, 250, 200, 40},
        {"list row below the viewport is clipped", 640, 665, 56, 69, 102},
    };
    for (const Probe& probe : probes) {
        EXPECT_TRUE(Near(image, probe.x, probe.y, probe.r, probe.g, probe.b))
            << probe.what << ": " << Describe(image, probe.x, probe.y);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace E2E

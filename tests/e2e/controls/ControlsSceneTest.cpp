#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "e2e/GameProcess.h"

namespace E2E {
namespace {

struct MarkerReport {
    float x = 0.0f;
    float z = 0.0f;
    float viewportX = -1.0f;
    float viewportY = -1.0f;
};

bool ParseReport(const std::string& line, MarkerReport& report) {
    return std::sscanf(line.c_str(), "[ControlsTestScene] marker x=%f z=%f viewport=%f,%f", &report.x,
                       &report.z, &report.viewportX, &report.viewportY) == 4;
}

bool IsMarkerRed(const unsigned char* pixel) {
    return pixel[0] > 150 && pixel[1] < 80 && pixel[2] < 80;
}

// Where the marker's red pixels are, as the share of them inside the middle of the frame.
struct RedPixels {
    int total = 0;
    int central = 0;
};

RedPixels CountRed(const Image& image) {
    RedPixels red;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (!IsMarkerRed(image.At(x, y))) {
                continue;
            }
            ++red.total;
            const bool inMiddle = x > image.width / 5 && x < image.width * 4 / 5 && y > image.height / 5 &&
                                  y < image.height * 4 / 5;
            red.central += inMiddle ? 1 : 0;
        }
    }
    return red;
}

TEST(ControlsSceneTest, KeyboardWalksTheMarkerAndTheCameraKeepsItInFrame) {
    const std::string folder = MakeTempFolder("ironpact-controls");
    const std::string shot = folder + "/controls.png";
    const RunResult run =
        RunGame({"--scene", "Controls", "--frames", "300", "--screenshot", shot, "--data-dir", folder});
    ASSERT_EQ(run.exitCode, 0) << run.errors;

    MarkerReport report;
    const std::string line = LastLineStartingWith(run.errors, "[ControlsTestScene] marker");
    ASSERT_TRUE(ParseReport(line, report)) << run.errors;
    // W and D held: the marker walked diagonally forward and to the right, well away from the start.
    EXPECT_GT(report.x, 5.0f) << line;
    EXPECT_NEAR(report.x, report.z, 1e-3f) << line;
    EXPECT_GT(report.viewportX, 0.2f) << line;
    EXPECT_LT(report.viewportX, 0.8f) << line;
    EXPECT_GT(report.viewportY, 0.2f) << line;
    EXPECT_LT(report.viewportY, 0.8f) << line;

    const Image image = LoadPng(shot);
    ASSERT_FALSE(image.empty()) << "no screenshot written";
    const RedPixels red = CountRed(image);
    EXPECT_GT(red.total, 500) << "the marker is not on screen";
    EXPECT_EQ(red.central, red.total) << "the marker left the middle of the frame";
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace E2E

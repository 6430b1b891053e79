/*
 * Runs the Controls scene once for 300 frames and checks it in two ways: by the marker positions
 * the scene logs and by the screenshot. The log gives two moments, frame 150 under the keyboard
 * and frame 300 under the joystick, and the second is judged relative to the first. The pixels
 * then confirm that the marker and the joystick handle are drawn where expected.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>

#include "e2e/GameProcess.h"

namespace E2E {
namespace {

struct MarkerReport {
    int frame = 0;
    int kind = -1;  // 0 keyboard, 1 joystick, 2 gamepad
    float x = 0.0f;
    float z = 0.0f;
    float viewportX = -1.0f;
    float viewportY = -1.0f;
};

// The marker's reports by frame.
std::map<int, MarkerReport> ParseReports(const std::string& log) {
    std::map<int, MarkerReport> reports;
    std::istringstream lines(log);
    std::string line;
    while (std::getline(lines, line)) {
        MarkerReport report;
        // The text must match from the start of the line, and all six values must be read. A line
        // that breaks off after z gives 4 and is dropped, so no half-filled report gets into the
        // map.
        if (std::sscanf(line.c_str(), "[ControlsTestScene] frame=%d kind=%d marker x=%f z=%f viewport=%f,%f",
                        &report.frame, &report.kind, &report.x, &report.z, &report.viewportX,
                        &report.viewportY) == 6) {
            // If a frame is logged twice, the later report wins.
            reports[report.frame] = report;
        }
    }
    return reports;
}

// The limits are fractions of the viewport and match the middle three fifths that Count uses for
// pixels.
void ExpectInFrame(const MarkerReport& report) {
    EXPECT_GT(report.viewportX, 0.2f) << report.frame;
    EXPECT_LT(report.viewportX, 0.8f) << report.frame;
    EXPECT_GT(report.viewportY, 0.2f) << report.frame;
    EXPECT_LT(report.viewportY, 0.8f) << report.frame;
}

struct Pixels {
    int total = 0;
    int central = 0;  // inside the middle three fifths of the frame
};

template <typename Match>
Pixels Count(const Image& image, Match match) {
    Pixels pixels;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (!match(image.At(x, y))) {
                continue;
            }
            ++pixels.total;
            // Multiplies before dividing, since 4 / 5 alone is 0 in integers. For a width of 1280,
            // x must lie from 257 to 1023.
            const bool inMiddle = x > image.width / 5 && x < image.width * 4 / 5 && y > image.height / 5 &&
                                  y < image.height * 4 / 5;
            pixels.central += inMiddle ? 1 : 0;
        }
    }
    return pixels;
}

bool IsMarkerRed(const unsigned char* pixel) {
    return pixel[0] > 150 && pixel[1] < 80 && pixel[2] < 80;
}

bool IsHandleYellow(const unsigned char* pixel) {
    return pixel[0] > 200 && pixel[1] > 160 && pixel[2] < 90;
}

TEST(ControlsSceneTest, KeysThenAMouseDragOnTheJoystickWalkTheMarkerAndTheCameraKeepsItInFrame) {
    const std::string folder = MakeTempFolder("ironpact-controls");
    const ShotRun shot = RunWithScreenshot("Controls", 300, folder);
    const RunResult& run = shot.run;
    ASSERT_EQ(run.exitCode, 0) << run.errors;

    const std::map<int, MarkerReport> reports = ParseReports(run.errors);
    // Checked first because at() below throws for a frame that wasn't logged.
    ASSERT_TRUE(reports.count(150) && reports.count(300)) << run.errors;
    // W and D held: the keyboard walked the marker diagonally forward and to the right.
    const MarkerReport& keys = reports.at(150);
    EXPECT_EQ(keys.kind, 0);
    EXPECT_GT(keys.x, 5.0f);
    EXPECT_NEAR(keys.x, keys.z, 1e-3f);
    ExpectInFrame(keys);
    // The mouse press made the joystick the control; dragged left, it walked the marker left only.
    const MarkerReport& touch = reports.at(300);
    EXPECT_EQ(touch.kind, 1);
    // Compared with the keyboard's end position, not the origin, because the marker walks on from
    // there.
    EXPECT_LT(touch.x, keys.x - 5.0f);
    EXPECT_NEAR(touch.z, keys.z, 1e-3f);
    ExpectInFrame(touch);

    const Image& image = shot.image;
    ASSERT_FALSE(image.empty()) << "no screenshot written";
    const Pixels red = Count(image, IsMarkerRed);
    EXPECT_GT(red.total, 500) << "the marker is not on screen";
    // Equal counts mean no red pixel lies outside the middle, so anything else this red near the
    // edges would fail the test too.
    EXPECT_EQ(red.central, red.total) << "the marker left the middle of the frame";
    // The held joystick's handle, pulled to the left rim, under the pointer (190, 250 from the bottom).
    const unsigned char* handle = image.At(190, image.height - 250);
    EXPECT_TRUE(IsHandleYellow(handle)) << int(handle[0]) << "," << int(handle[1]) << "," << int(handle[2]);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace E2E

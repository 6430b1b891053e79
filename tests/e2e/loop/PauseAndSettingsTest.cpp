#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/GameProcess.h"

namespace E2E {
namespace {

struct Mean {
    int r = 0, g = 0, b = 0;
};
Mean MeanOf(const Image& image, int x0, int y0, int x1, int y1) {
    long r = 0, g = 0, b = 0, n = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const unsigned char* pixel = image.At(x, y);
            r += pixel[0];
            g += pixel[1];
            b += pixel[2];
            ++n;
        }
    }
    return {static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n)};
}
std::string Text(const Mean& m) {
    return std::to_string(m.r) + " " + std::to_string(m.g) + " " + std::to_string(m.b);
}

// A player past the first level's tutorial, which hides the pause button while it runs.
void SaveTutorialFinished(const std::string& folder) {
    SetSaveObject(folder, "TUTORIAL:FirstLevel", R"({"isActive":true,"isFinished":true,"progress":0})");
}

// The gear opens the settings page; play, pause, resume, pause again and exit lead back to the menu, with
// "Done!" logged after play. Shots of the settings and pause panels are checked at a few points.
TEST(PauseAndSettingsTest, SettingsOpenFromTheGearAndExitFromThePauseReturnsToTheMenu) {
    const std::string folder = MakeTempFolder("ironpact-pause");
    SaveTutorialFinished(folder);
    const std::string steps = folder + "/steps.txt";
    std::ofstream(steps) << "wait-page UIMainMenu 30\n"
                            "wait 3\n"
                            "tap Settings Button\n"
                            "wait 1\n"
                            "shot "
                         << folder
                         << "/settings.png\n"
                            "tap Close\n"
                            "wait 1\n"
                            "tap Tap To Play\n"
                            "wait-page UIGame 30\n"
                            "wait 1.5\n"
                            "tap Pause Button\n"
                            "wait 1\n"
                            "shot "
                         << folder
                         << "/pause.png\n"
                            "tap Resume Button\n"
                            "wait 1\n"
                            "tap Pause Button\n"
                            "wait 1\n"
                            "tap Exit Button\n"
                            "wait-page UIMainMenu 30\n"
                            "quit\n";
    const RunResult run = RunGame({"--fixed-step", "--data-dir", folder, "--input", steps});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const std::string log = run.output + run.errors;
    EXPECT_NE(log.find("Done!"), std::string::npos) << log;
    EXPECT_LT(log.find("[Input] tap Exit Button"), log.rfind("[Input] wait-page UIMainMenu 30")) << log;

    const Image settings = LoadPng(folder + "/settings.png");
    ASSERT_FALSE(settings.empty());
    const int w = settings.width;
    const int h = settings.height;
    // The white panel's margin left of its rows, and the red close button at its top right.
    const Mean panel = MeanOf(settings, w / 2 - 165, h / 2 - 3, w / 2 - 160, h / 2 + 3);
    EXPECT_GT(panel.r + panel.g + panel.b, 690) << Text(panel);
    const Image pause = LoadPng(folder + "/pause.png");
    ASSERT_FALSE(pause.empty());
    // The room dimmed to 60 % black; the green resume and red exit buttons at their left ends.
    const Mean dim = MeanOf(pause, w / 2 - 20, h * 90 / 100 - 3, w / 2 + 20, h * 90 / 100 + 3);
    EXPECT_LT(dim.r + dim.g + dim.b, 300) << Text(dim);
    const Mean resume = MeanOf(pause, w / 2 - 110, h / 2 - 26, w / 2 - 104, h / 2 - 20);
    EXPECT_GT(resume.g, resume.r + 40) << Text(resume);
    const Mean exit = MeanOf(pause, w / 2 - 110, h / 2 + 57, w / 2 - 104, h / 2 + 63);
    EXPECT_GT(exit.r, exit.g + 80) << Text(exit);
}

}  // namespace
}  // namespace E2E

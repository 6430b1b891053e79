/*
 * Prepares a save, plays a script of taps against the game and probes single pixels of the
 * character page it captures. The save has to be written before the launch, because its coins and
 * experience decide what the page shows. Each probe pairs a position with one of the colour
 * predicates, so a layout change means moving probes, and a palette change means adjusting
 * predicates.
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

// The lead of red over blue matters as well as the limits: 200, 130, 100 passes, but 180, 130, 100
// does not, as red would have to exceed 190.
bool IsGold(const Colour& c) {
    return c.r > 170 && c.g > 100 && c.b < 110 && c.r > c.b + 90;
}
bool IsNavy(const Colour& c) {
    return c.b > c.r + 30 && c.r < 70 && c.g < 90;
}
// The upper limit on blue keeps this apart from IsWhite, which starts above 250; pure white is no
// slab.
bool IsLightSlab(const Colour& c) {
    return c.r > 225 && c.g > 230 && c.b > 235 && c.b < 250;
}
bool IsWhite(const Colour& c) {
    return c.r > 250 && c.g > 250 && c.b > 250;
}
// The locked colour over the flat white silhouette.
bool IsSlate(const Colour& c) {
    return c.r > 70 && c.r < 120 && c.g > 85 && c.g < 130 && c.b > 115 && c.b < 160 && c.b > c.r + 25;
}
// Only the lead of green over the other channels counts, so lighter and darker shades of the
// button both pass.
bool IsGreen(const Colour& c) {
    return c.g > c.r + 70 && c.g > c.b + 40;
}

// A second character unlocked since the last visit and coins for both first upgrades: the page shows two
// named characters with green buy buttons, the selected one in its gold frame, the others as silhouettes.
const std::vector<Probe> kCharacterPageProbes = {
    {"navy back button at the top left", 30, 64, IsNavy},
    {"light slab under the title", 640, 200, IsLightSlab},
    {"gold frame of the selected first character", 175, 430, IsGold},
    {"white panel of the first character", 250, 625, IsWhite},
    {"green buy button of the first character", 300, 545, IsGreen},
    {"white panel of the character revealed", 404, 625, IsWhite},
    {"green buy button of the character revealed", 455, 545, IsGreen},
    {"slate silhouette of a locked character", 705, 400, IsSlate},
};

TEST(CharacterPageShotTest, TheCharacterTabOpensThePageWithTheNewCharacterRevealedAndBackReturns) {
    const std::string folder = MakeTempFolder("ironpact-character-page");
    SetSaveObject(folder, "currency:0", R"({"amount":400})");
    SetSaveObject(folder, "Experience", R"({"currentLevel":2,"currentExperiencePoints":60})");
    const std::string script = folder + "/steps.txt";
    // The stream is a temporary, closed at the end of this statement, so the whole script is on
    // disk before the game is started.
    std::ofstream(script) << "wait-page UIMainMenu 60\n"
                             "wait 3.5\n"
                             "tap Character Tab\n"
                             "wait-page UICharactersPanel 10\n"
                             "wait 1.5\n"
                             "shot " +
                                 folder +
                                 "/characters.png\n"
                                 "tap Back Button\n"
                                 "wait-page UIMainMenu 10\n"
                                 "quit\n";
    // The window size is given explicitly because the probe positions were chosen for a 1280x720
    // picture.
    const RunResult run =
        RunGame({"--fixed-step", "--data-dir", folder, "--window", "1280x720", "--input", script});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // Shows that the script got past the shot and on to the way back.
    EXPECT_NE(run.errors.find("[Input] tap Back Button"), std::string::npos);
    ExpectProbes(LoadPng(folder + "/characters.png"), kCharacterPageProbes);
}

}  // namespace
}  // namespace E2E

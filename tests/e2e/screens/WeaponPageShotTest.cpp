/*
 * Runs the real game on input scripts and judges it by colours sampled from the screenshots those
 * scripts take, and for a purchase also by the save left behind. Each run has its own temp folder
 * that holds the script, the images and the game's data. The order matters throughout: prepare the
 * folder, run the game to its end, check the exit code, and only then probe pixels or read the
 * save.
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

// The margin over blue matters as much as the limits: with blue at 100, red must exceed 190, so a
// pale yellowish grey fails.
bool IsGold(const Colour& c) {
    return c.r > 170 && c.g > 100 && c.b < 110 && c.r > c.b + 90;
}
bool IsNavy(const Colour& c) {
    return c.b > c.r + 30 && c.r < 70 && c.g < 90;
}
// Blue is capped below 250 so that pure white fails here; IsWhite needs every channel above 250,
// so no colour passes both.
bool IsLightSlab(const Colour& c) {
    return c.r > 225 && c.g > 230 && c.b > 235 && c.b < 250;
}
bool IsWhite(const Colour& c) {
    return c.r > 250 && c.g > 250 && c.b > 250;
}
// Purely relative, with no lower limit on brightness, so dark greens pass as well.
bool IsGreen(const Colour& c) {
    return c.g > c.r + 60 && c.g > c.b + 40;
}
bool IsRed(const Colour& c) {
    return c.r > 180 && c.g < 100 && c.b < 100;
}
// A bluish grey: red 150 with blue 170 passes, while a neutral 160, 160, 160 fails because blue
// must exceed red. Green is not tested.
bool IsGrey(const Colour& c) {
    return c.r > 140 && c.r < 190 && c.b > c.r && c.b - c.r < 40;
}

// Positions are for a 1280 x 720 picture, yet both window sizes use them. At 960 x 540 they hold
// only when scaled by 0.75: x 1057 would lie outside that image, but becomes about 793.
const std::vector<Probe> kWeaponPageProbes = {
    {"navy back button at the top left", 30, 64, IsNavy},
    {"gold bolt of the power indicator at the top centre", 583, 50, IsGold},
    {"coin of the coin counter", 1057, 46, IsGold},
    {"light slab under the title", 640, 195, IsLightSlab},
    {"navy title", 641, 155, IsNavy},
    {"gold frame of the selected pistol", 15, 430, IsGold},
    {"white panel of the pistol", 107, 540, IsWhite},
    {"the pistol's grey common card", 40, 240, IsGrey},
    {"the micro gun's green uncommon card", 228, 240, IsGreen},
    {"the grey padlock of the locked micro gun", 282, 530, IsGrey},
};

// From the main menu the weapons tab opens the weapon page over the menu's dots; back returns.
ShotRun OpenWeaponPage(const std::string& window, const std::string& prefix) {
    const std::string folder = MakeTempFolder(prefix);
    const std::string script = folder + "/steps.txt";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // script before the game opens it. The shot comes before the back tap, so the image shows the
    // weapon page and not the menu.
    std::ofstream(script) << "wait-page UIMainMenu 60\n"
                             "wait 3.5\n"
                             "tap Weapon Tab\n"
                             "wait-page UIWeaponPage 10\n"
                             "wait 0.3\n"
                             "shot " +
                                 folder +
                                 "/weapons.png\n"
                                 "tap Back Button\n"
                                 "wait-page UIMainMenu 10\n"
                                 "quit\n";
    ShotRun shot;
    shot.run = RunGame({"--fixed-step", "--data-dir", folder, "--window", window, "--input", script});
    shot.image = LoadPng(folder + "/weapons.png");
    return shot;
}

TEST(WeaponPageShotTest, TheWeaponsTabOpensTheWeaponPageAndBackReturnsToTheMenu) {
    const ShotRun shot = OpenWeaponPage("1280x720", "ironpact-weapon-page");
    ASSERT_EQ(shot.run.exitCode, 0) << shot.run.errors;
    // The run's error text carries the executed script steps. Finding the back tap there shows
    // that the script got past the screenshot.
    EXPECT_NE(shot.run.errors.find("[Input] tap Back Button"), std::string::npos);
    ExpectProbes(shot.image, kWeaponPageProbes);
}

TEST(WeaponPageShotTest, TheWeaponPageKeepsItsLookAtASmallerWindow) {
    const ShotRun shot = OpenWeaponPage("960x540", "ironpact-weapon-page-small");
    ASSERT_EQ(shot.run.exitCode, 0) << shot.run.errors;
    // Shows that the requested window size took effect; the probes alone would also match a
    // full-size picture.
    EXPECT_EQ(shot.image.width, 960);
    ExpectProbes(shot.image, kWeaponPageProbes);
}

// With coins for the pistol's next stage the tab turns gold with its dot; buying on the page pulses the
// power with the green arrow and saves the new level and the coins left.
TEST(WeaponPageShotTest, BuyingThePistolsNextStagePulsesThePowerAndSavesTheLevel) {
    const std::string folder = MakeTempFolder("ironpact-weapon-buy");
    // A player past the upgrade tutorials, which would otherwise hold the tabs.
    SetSaveObject(folder, "currency:0", R"({"amount":500})");
    SetSaveObject(folder, "TUTORIAL:CharacterUpgrade",
                  R"({"isActive":false,"isFinished":true,"progress":0})");
    SetSaveObject(folder, "TUTORIAL:WeaponUpgrade", R"({"isActive":false,"isFinished":true,"progress":0})");
    const std::string script = folder + "/steps.txt";
    // The menu is shot before the tab is tapped, while the purchase is still to be made. The
    // second shot follows the buy tap by only 0.2 s, to catch the arrow while the power pulses.
    std::ofstream(script) << "wait-page UIMainMenu 60\n"
                             "wait 3.5\n"
                             "shot " +
                                 folder +
                                 "/menu.png\n"
                                 "tap Weapon Tab\n"
                                 "wait-page UIWeaponPage 10\n"
                                 "wait 0.3\n"
                                 "tap Buy Button\n"
                                 "wait 0.2\n"
                                 "shot " +
                                 folder +
                                 "/bought.png\n"
                                 "wait 1.5\n"
                                 "quit\n";
    const RunResult run = RunGame({"--fixed-step", "--data-dir", folder, "--input", script});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ExpectProbes(LoadPng(folder + "/menu.png"), {
                                                    {"gold weapons tab", 656, 610, IsGold},
                                                    {"red dot on the weapons tab", 811, 576, IsRed},
                                                });
    ExpectProbes(LoadPng(folder + "/bought.png"), {
                                                      {"green arrow beside the power", 698, 47, IsGreen},
                                                      {"gold bolt of the power", 583, 50, IsGold},
                                                  });
    const std::string dump = DumpSave(folder);
    // The dump holds each object's JSON as a quoted string, so its inner quotes appear with
    // backslashes and the raw literal has to include them. The closing brace makes the number
    // match whole: level 2 is found, level 20 is not.
    EXPECT_NE(dump.find(R"({\"upgradeLevel\":2})"), std::string::npos) << dump;
    EXPECT_NE(dump.find(R"({\"amount\":460})"), std::string::npos) << "500 less the stage's 40\n" << dump;
}

}  // namespace
}  // namespace E2E

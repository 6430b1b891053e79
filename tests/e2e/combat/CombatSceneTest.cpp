/*
 * Plays the scripted CombatTest fight in a separate game process and judges it from outside, by
 * its log and its pixels. One test runs it headless to kEndFrame and looks for the milestones in
 * order. The other plays it again for each of four frames, takes a screenshot there and counts the
 * pixels of a box that pass a colour test. The boxes are positions in a 1280 x 720 frame, so they
 * depend on the camera, the window size and the fight's timing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "e2e/GameProcess.h"

namespace E2E {
namespace {

// The frames of the scripted fight (at the fixed step) that show each thing to check.
constexpr int kBehindTheWallFrame = 530;
constexpr int kRifleFrame = 780;
constexpr int kLavaShellFrame = 1790;
constexpr int kTeslaBoltFrame = 2080;
constexpr int kEndFrame = 2500;

// In pixels from the top-left corner; right and bottom are excluded, so kCharacter covers 50 x 57
// = 2850 pixels.
struct Box {
    int left, top, right, bottom;
};

// Reads the whole box without a bounds check of its own, so callers must reject an empty image
// first.
int Count(const Image& image, const Box& box, const std::function<bool(int, int, int)>& matches) {
    int count = 0;
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            const unsigned char* p = image.At(x, y);
            count += matches(p[0], p[1], p[2]) ? 1 : 0;
        }
    }
    return count;
}

bool Near(int value, int target, int tolerance) {
    return value >= target - tolerance && value <= target + tolerance;
}

// Where the character stands (the camera follows it) and the stand-ins of each wave in front of it.
const Box kCharacter{615, 335, 665, 392};
const Box kWholeFrame{0, 0, 1280, 720};
const Box kHiddenStandIn{580, 140, 700, 215};
const Box kLeftStandIn{510, 170, 600, 250};
const Box kLineOfFire{555, 200, 645, 330};

bool Floor(int r, int g, int b) {
    return Near(r, 88, 14) && Near(g, 104, 14) && Near(b, 120, 14);
}
bool AimRingCyan(int r, int g, int b) {
    return r > 90 && r < 150 && g > 180 && b > 195;
}
// Red from 128 to 152 lies clear of Floor's 74 to 102, so bare floor adds nothing to the grey
// count.
bool UnreachableGrey(int r, int g, int b) {
    return Near(r, 140, 12) && Near(g, 148, 12) && Near(b, 158, 12);
}
bool ActiveRed(int r, int g, int b) {
    return r > 225 && g < 100 && b < 72;
}
bool EliteGold(int r, int g, int b) {
    return r > 220 && g > 160 && g < 215 && b < 50;
}
bool BulletStreak(int r, int g, int b) {
    return r > 225 && g > 225 && b > 200;
}
// Overlaps other colour tests: (230, 180, 40) is also EliteGold and (230, 80, 50) is also
// ActiveRed. The frame and box chosen decide what a count means.
bool Lava(int r, int g, int b) {
    return r > 220 && g > 60 && g < 210 && b < 60;
}
bool TeslaBlue(int r, int g, int b) {
    return b > 170 && r < 130 && g > 120 && g < 180;
}

// Uses EXPECT because the ASSERT macros return without a value, which doesn't compile in a
// function returning an Image. Each caller therefore asserts that the image isn't empty.
Image Shot(int frames, const std::string& folder) {
    ShotRun shot = RunWithScreenshot("CombatTest", frames, folder);
    EXPECT_EQ(shot.run.exitCode, 0) << shot.run.errors;
    EXPECT_FALSE(shot.image.empty()) << "no screenshot at frame " << frames;
    return std::move(shot.image);
}

TEST(CombatSceneTest, TheCharacterJumpsInKillsWithEveryGunAndFallsWithoutAShotOnTheMove) {
    const std::string folder = MakeTempFolder("ironpact-combat");
    const RunResult run = RunGame(
        {"--headless", "--frames", std::to_string(kEndFrame), "--scene", "CombatTest", "--data-dir", folder},
        300);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // All of the output comes before the errors here, so the order checked below is the printing
    // order just for lines of the same stream.
    const std::string log = run.output + run.errors;
    std::size_t at = 0;
    for (const char* line :
         {"CombatTest: spawned", "CombatTest: jumped in", "CombatTest: walking", "CombatTest: stopped",
          "CombatTest: MyPistol killed 2 of 2", "CombatTest: gun AK47",
          "CombatTest: ring unreachable behind the wall", "CombatTest: ring reachable once it stepped out",
          "CombatTest: AK47 killed 1 of 1", "CombatTest: elite ring", "CombatTest: M4Gun killed 2 of 2",
          "CombatTest: MyMiniGun killed 2 of 2", "CombatTest: Minigun killed 2 of 2",
          "CombatTest: Shotgun killed 2 of 2", "CombatTest: LavaLauncher killed 2 of 2",
          "CombatTest: TeslaGun killed 2 of 2", "CombatTest: hurting the character",
          "CombatTest: character died", "CombatTest: done"}) {
        const std::size_t found = log.find(line, at);
        ASSERT_NE(found, std::string::npos) << "missing, or out of order: " << line;
        // Moves past the start of this match, so it can't serve the next entry too; other lines
        // may lie between.
        at = found + 1;
    }
    const std::string death = "CombatTest: character died";
    EXPECT_EQ(log.find(death, log.find(death) + 1), std::string::npos) << "the character died twice";
    // The message is built on failure alone; with no error in the log, substr would get npos and
    // throw.
    EXPECT_EQ(log.find("Error:"), std::string::npos) << log.substr(log.find("Error:"), 300);
    std::filesystem::remove_all(folder);
}

TEST(CombatSceneTest, ShotsShowTheRingColoursTheBulletStreakTheLavaShellAndTheTeslaBolt) {
    const std::string folder = MakeTempFolder("ironpact-combat-shots");

    const Image hidden = Shot(kBehindTheWallFrame, folder);
    ASSERT_FALSE(hidden.empty());
    // Counts whatever isn't floor, so the check needs no colours of the character itself.
    EXPECT_GT(Count(hidden, kCharacter, [](int r, int g, int b) { return !Floor(r, g, b); }), 300)
        << "the character in the middle of the frame";
    EXPECT_GT(Count(hidden, kWholeFrame, AimRingCyan), 1000) << "the dashed aim ring";
    EXPECT_GT(Count(hidden, kHiddenStandIn, UnreachableGrey), 150) << "the grey ring: not reachable";
    EXPECT_LT(Count(hidden, kHiddenStandIn, ActiveRed), 30) << "no red ring behind a wall";

    const Image rifle = Shot(kRifleFrame, folder);
    ASSERT_FALSE(rifle.empty());
    EXPECT_GT(Count(rifle, kLeftStandIn, EliteGold), 300) << "the gold ring under the elite";
    EXPECT_GT(Count(rifle, kLineOfFire, BulletStreak), 40) << "a bullet streak";

    const Image lava = Shot(kLavaShellFrame, folder);
    ASSERT_FALSE(lava.empty());
    EXPECT_GT(Count(lava, kLineOfFire, Lava), 150) << "a lava shell in the air";

    const Image tesla = Shot(kTeslaBoltFrame, folder);
    ASSERT_FALSE(tesla.empty());
    EXPECT_GT(Count(tesla, kLineOfFire, TeslaBlue), 150) << "a tesla bolt";
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace E2E

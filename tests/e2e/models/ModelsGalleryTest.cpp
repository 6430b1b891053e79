/*
 * Runs the ModelsGallery scene twice, first headless for ten frames to catch load errors, then for
 * a screenshot after 30 frames, and judges the enemies by colour. The constants place a column of
 * pixels over each enemy slot, and a Colour predicate decides which pixels of that column count.
 * They describe the gallery's layout on screen, so a moved row or camera needs new constants.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "e2e/GameProcess.h"

namespace E2E {
namespace {

using Colour = std::function<bool(int r, int g, int b)>;

// The enemies' row of the gallery: a regular kind at its slot's centre, its elite 40 px to the right.
constexpr int kRowTop = 240;
constexpr int kRowBottom = 380;
constexpr int kFirstSlot = 230;
constexpr double kSlotSpacing = 111.3;
constexpr int kEliteOffset = 40;
constexpr int kHalfWidth = 20;

// The fraction is dropped only after the multiplication, so the rounding never adds up along the
// row: slot 7 gives 779.1, hence 230 + 779 = 1009.
int SlotCentre(int slot) {
    return kFirstSlot + static_cast<int>(slot * kSlotSpacing);
}

// Both ends of x are included, so a column is 41 pixels wide and 140 high; the thresholds in the
// test are out of these 5740 pixels.
int CountInColumn(const Image& image, int centre, const Colour& colour) {
    int count = 0;
    for (int y = kRowTop; y < kRowBottom; ++y) {
        for (int x = centre - kHalfWidth; x <= centre + kHalfWidth; ++x) {
            const unsigned char* p = image.At(x, y);
            count += colour(p[0], p[1], p[2]) ? 1 : 0;
        }
    }
    return count;
}

bool Gold(int r, int g, int b) {
    return r > 200 && g > 150 && b < 90;
}

TEST(ModelsGalleryTest, EveryModelLoadsAndEachEnemyShowsItsHueAndItsEliteItsGold) {
    const std::string folder = MakeTempFolder("ironpact-gallery");
    const RunResult run =
        RunGame({"--headless", "--frames", "10", "--scene", "ModelsGallery", "--data-dir", folder});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // Without its first letter the word matches both "Error" and "error".
    EXPECT_EQ(run.errors.find("rror"), std::string::npos) << run.errors;

    const ShotRun shot = RunWithScreenshot("ModelsGallery", 30, folder);
    ASSERT_EQ(shot.run.exitCode, 0) << shot.run.errors;
    ASSERT_FALSE(shot.image.empty());
    for (int slot = 0; slot < 8; ++slot) {
        EXPECT_GT(CountInColumn(shot.image, SlotCentre(slot) + kEliteOffset, Gold), 300) << "elite " << slot;
        EXPECT_LT(CountInColumn(shot.image, SlotCentre(slot), Gold), 30) << "regular " << slot;
    }
    // Slots 2, 4 and 5 have no entry here and are covered by the gold checks alone.
    struct Hue {
        const char* kind;
        int slot;
        Colour colour;
    };
    const Hue hues[] = {
        {"Pistol cap", 0, [](int r, int g, int b) { return r > 200 && g > 80 && g < 170 && b < 70; }},
        {"BatMelee bat", 1, [](int r, int g, int b) { return r > 170 && g < 60 && b < 60; }},
        {"Sniper hood", 3, [](int r, int g, int b) { return g >= r - 5 && g > 80 && b < 70 && g - b > 40; }},
        {"Grenader mask", 6, [](int r, int g, int b) { return b > 110 && r > 70 && g < 80 && b > r; }},
        {"Shotguner vest", 7, [](int r, int g, int b) { return r > 170 && b > 100 && g < 90 && r > b; }},
    };
    for (const Hue& hue : hues) {
        EXPECT_GT(CountInColumn(shot.image, SlotCentre(hue.slot), hue.colour), 60) << hue.kind;
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace E2E

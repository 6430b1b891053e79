#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "e2e/GameProcess.h"

namespace E2E {
namespace {

using Pixel = std::function<bool(const unsigned char*)>;

// How many pixels of a kind lie in a region of the shot, and how far they spread along x.
struct Patch {
    int pixels = 0;
    int minX = 1 << 30;
    int maxX = -1;
    int Span() const { return pixels > 0 ? maxX - minX + 1 : 0; }
};

Patch Find(const Image& image, int x0, int y0, int x1, int y1, const Pixel& matches) {
    Patch patch;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (matches(image.At(x, y))) {
                ++patch.pixels;
                patch.minX = std::min(patch.minX, x);
                patch.maxX = std::max(patch.maxX, x);
            }
        }
    }
    return patch;
}

const Pixel kRed = [](const unsigned char* p) { return p[0] > 180 && p[1] < 80 && p[2] < 80; };
const Pixel kGold = [](const unsigned char* p) {
    return p[0] > 200 && p[1] > 170 && p[1] < 200 && p[2] < 50;
};
const Pixel kGreen = [](const unsigned char* p) { return p[1] > 170 && p[0] < 130 && p[2] < 130; };
const Pixel kBarBack = [](const unsigned char* p) { return p[0] < 40 && p[1] < 40 && p[2] < 50; };
const Pixel kOrange = [](const unsigned char* p) {
    return p[0] > 190 && p[1] > 80 && p[1] < 140 && p[2] < 70;
};
const Pixel kPurple = [](const unsigned char* p) { return p[0] > 100 && p[2] > 180 && p[1] < 110; };

// The "Units" scene after its units were hurt (enemy to 70 %, elite to 40 %, player to 85 of 100): the
// bars' fills in red, gold and green stand in their slots and end where the health does, and the two
// enemies off screen have their arrows at the right and upper-left edges.
TEST(UnitsSceneTest, BarsShowTheirTierAndHealthAndArrowsMarkTheEnemiesOffScreen) {
    const std::string folder = MakeTempFolder("ironpact-units");
    const ShotRun shot = RunWithScreenshot("Units", 90, folder);
    ASSERT_EQ(shot.run.exitCode, 0) << shot.run.errors;
    ASSERT_FALSE(shot.image.empty());
    EXPECT_EQ((shot.run.output + shot.run.errors).find("Units: the health bar"), std::string::npos);
    const Image& image = shot.image;

    struct Bar {
        const char* name;
        int x0;
        int x1;
        const Pixel& fill;
        float health;
    };
    for (const Bar& bar : {Bar{"enemy", 380, 580, kRed, 0.7f}, Bar{"elite", 560, 720, kGold, 0.4f},
                           Bar{"player", 730, 880, kGreen, 0.85f}}) {
        const Patch fill = Find(image, bar.x0, 260, bar.x1, 320, bar.fill);
        // The bar starts where its fill does (the badge on its left is dark too; the elite badge is a paler
        // gold).
        const Patch back = Find(image, fill.minX, 260, bar.x1, 320, kBarBack);
        EXPECT_GT(fill.pixels, 150) << bar.name;
        const int width = back.maxX - fill.minX + 1;
        EXPECT_GE(width, 60) << bar.name << ": at least 60 px wide";
        EXPECT_NEAR(static_cast<float>(fill.Span()) / static_cast<float>(width), bar.health, 0.06f)
            << bar.name;
    }
    EXPECT_EQ(Find(image, 380, 260, 720, 320, kGreen).pixels, 0) << "only the player's bar is green";
    EXPECT_EQ(Find(image, 560, 260, 880, 320, kRed).pixels, 0) << "only the enemy's bar is red";

    const Patch right = Find(image, 1140, 300, 1280, 440, kOrange);
    EXPECT_GT(right.pixels, 300) << "the arrow of the enemy to the right";
    EXPECT_GT(right.maxX, 1240) << "its tip at the edge";
    EXPECT_LT(right.maxX, 1280) << "and not cut off";
    EXPECT_GT(Find(image, 0, 40, 160, 180, kPurple).pixels, 300)
        << "the arrow of the enemy to the upper left";
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace E2E

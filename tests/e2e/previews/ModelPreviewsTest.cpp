#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "e2e/GameProcess.h"

namespace E2E {
namespace {

// The scene shows the 1536-pixel atlas as a 672-pixel square from (24, 24): its 32 cells (18 stages,
// 8 weapons, then the 6 silhouettes) in rows of six from the bottom, 112 pixels each on screen.
constexpr int kAtlasLeft = 24;
constexpr int kAtlasBottom = 696;
constexpr int kCell = 112;
constexpr int kColumns = 6;
constexpr int kFirstWeapon = 18;
constexpr int kFirstSilhouette = 26;

struct Rgb {
    int r, g, b;
};

Rgb PixelAt(const Image& image, int x, int y) {
    const unsigned char* pixel = image.At(x, y);
    return {pixel[0], pixel[1], pixel[2]};
}

int Distance(const Rgb& a, const Rgb& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

struct CellPixels {
    int drawn = 0;   // stand out from the backdrop
    int white = 0;   // every channel above 240
    int tinted = 0;  // drawn and visibly coloured (not a grey between white and the backdrop)
    bool cornersClear = true;
};

CellPixels Examine(const Image& image, int cell, const Rgb& backdrop) {
    const int left = kAtlasLeft + cell % kColumns * kCell;
    const int top = kAtlasBottom - (cell / kColumns + 1) * kCell;
    CellPixels found;
    for (int y = top + 1; y < top + kCell - 1; ++y) {
        for (int x = left + 1; x < left + kCell - 1; ++x) {
            const Rgb pixel = PixelAt(image, x, y);
            if (Distance(pixel, backdrop) <= 24) {
                continue;
            }
            ++found.drawn;
            found.white += std::min({pixel.r, pixel.g, pixel.b}) > 240 ? 1 : 0;
            const int spread = std::max({pixel.r, pixel.g, pixel.b}) - std::min({pixel.r, pixel.g, pixel.b});
            found.tinted += spread > 40 ? 1 : 0;
        }
    }
    for (const auto& [x, y] : {std::pair{left + 3, top + 3},
                               {left + kCell - 4, top + 3},
                               {left + 3, top + kCell - 4},
                               {left + kCell - 4, top + kCell - 4}}) {
        found.cornersClear = found.cornersClear && Distance(PixelAt(image, x, y), backdrop) <= 24;
    }
    return found;
}

// Every stage and weapon cell holds a drawn model with clear corners; every silhouette is drawn in flat
// white.
TEST(ModelPreviewsTest, TheStartUpRendersFillTheirCellsAndTheSilhouettesAreWhite) {
    const std::string folder = MakeTempFolder("ironpact-previews");
    const ShotRun shot = RunWithScreenshot("ModelPreviews", 10, folder);
    ASSERT_EQ(shot.run.exitCode, 0) << shot.run.errors;
    EXPECT_NE(shot.run.errors.find("[ModelPreviews] atlas 1536x1536"), std::string::npos) << shot.run.errors;
    EXPECT_EQ(shot.run.errors.find("cannot be drawn"), std::string::npos) << shot.run.errors;
    ASSERT_FALSE(shot.image.empty());
    const Rgb backdrop = PixelAt(shot.image, 10, 10);

    for (int cell = 0; cell < kFirstSilhouette; ++cell) {
        SCOPED_TRACE(cell < kFirstWeapon ? "stage " + std::to_string(cell)
                                         : "weapon " + std::to_string(cell));
        const CellPixels pixels = Examine(shot.image, cell, backdrop);
        EXPECT_GT(pixels.drawn, kCell * kCell / 16);
        if (cell < kFirstWeapon) {
            EXPECT_GT(pixels.tinted, pixels.drawn / 4) << "lit colours, not a flat shape";
        }
        EXPECT_TRUE(pixels.cornersClear);
    }
    for (int cell = kFirstSilhouette; cell < kFirstSilhouette + 6; ++cell) {
        SCOPED_TRACE("silhouette " + std::to_string(cell));
        const CellPixels pixels = Examine(shot.image, cell, backdrop);
        EXPECT_GT(pixels.drawn, kCell * kCell / 16);
        EXPECT_GT(pixels.white, pixels.drawn / 2);
        EXPECT_EQ(pixels.tinted, 0);
        EXPECT_TRUE(pixels.cornersClear);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace E2E

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/GameProcess.h"

namespace E2E {
namespace {

// Pixels of the shot whose colour is near `rgb`, within the rectangle [x0, x1) × [y0, y1) (from the
// top-left).
int CountNear(const Image& image, int x0, int y0, int x1, int y1, int r, int g, int b, int tolerance) {
    int count = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const unsigned char* pixel = image.At(x, y);
            if (std::abs(pixel[0] - r) <= tolerance && std::abs(pixel[1] - g) <= tolerance &&
                std::abs(pixel[2] - b) <= tolerance) {
                ++count;
            }
        }
    }
    return count;
}

// Pixels of the rectangle that differ clearly from the scene's dark background.
int CountLit(const Image& image, int x0, int y0, int x1, int y1) {
    int count = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const unsigned char* pixel = image.At(x, y);
            count += pixel[0] + pixel[1] + pixel[2] > 3 * 90 ? 1 : 0;
        }
    }
    return count;
}

TEST(EffectsSceneTest, TheScreenshotShowsEffectsAHitTextAndCoinsFlyingToThePanel) {
    const std::string folder = MakeTempFolder("ironpact-effects");
    const ShotRun shot = RunWithScreenshot("EffectsTest", 100, folder);
    const RunResult& run = shot.run;
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const Image& image = shot.image;
    ASSERT_FALSE(image.empty()) << "no screenshot written";
    const int w = image.width;
    const int h = image.height;
    // The three effects stand left, middle and right of the frame's centre band.
    EXPECT_GT(CountLit(image, 0, h / 4, w / 3, h * 3 / 4), 50) << "left effect";
    EXPECT_GT(CountLit(image, w / 3, h / 4, w * 2 / 3, h * 3 / 4), 50) << "middle effect and hit text";
    EXPECT_GT(CountLit(image, w * 2 / 3, h / 4, w, h * 3 / 4), 50) << "right effect";
    // Coin gold (#F6C344) in flight or on the panel, above the bottom band of the frame.
    EXPECT_GT(CountNear(image, 0, 0, w, h * 7 / 8, 0xF6, 0xC3, 0x44, 40), 200) << "coins";
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace E2E

/*
 * Takes one screenshot of the RenderShowcase scene and checks it region by region, counting in
 * each rectangle the pixels that pass a colour predicate. Where no single colour would tell, as
 * with the shadows, it compares the mean brightness of two rectangles instead. The rectangles are
 * absolute pixel positions, so they hold only for this window size, camera and scene layout. Each
 * check carries a label, so a failure names the part that is missing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "e2e/GameProcess.h"

namespace E2E {
namespace {

using PixelTest = std::function<bool(int r, int g, int b)>;

// Pixels of the rectangle [x0, x1) x [y0, y1) (from the top-left) that pass `test`.
int Count(const Image& image, int x0, int y0, int x1, int y1, const PixelTest& test) {
    int count = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const unsigned char* pixel = image.At(x, y);
            count += test(pixel[0], pixel[1], pixel[2]) ? 1 : 0;
        }
    }
    return count;
}

// The mean over all three channels, from 0 to 255. The rectangle is half-open like the one in
// Count and must not be empty, since its area is the divisor.
double MeanBrightness(const Image& image, int x0, int y0, int x1, int y1) {
    double sum = 0.0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const unsigned char* pixel = image.At(x, y);
            sum += pixel[0] + pixel[1] + pixel[2];
        }
    }
    return sum / ((x1 - x0) * (y1 - y0) * 3.0);
}

// The scene is only data (assets/scenes/RenderShowcase.json): the 1280x720 shot after two seconds at
// the fixed step, each part checked where it stands in the frame.
TEST(RenderShowcaseTest, EveryPartOfTheDataBuiltSceneShowsInTheScreenshot) {
    const std::string folder = MakeTempFolder("ironpact-showcase");
    const ShotRun shot = RunWithScreenshot("RenderShowcase", 120, folder);
    ASSERT_EQ(shot.run.exitCode, 0) << shot.run.errors;
    const Image& image = shot.image;
    // The size check also catches an empty image, and it stops the test before any fixed position
    // is read.
    ASSERT_EQ(image.width, 1280) << "no screenshot written";
    ASSERT_EQ(image.height, 720);

    // The ranges are wide enough for shading and some of them overlap: 80, 90, 120 passes both
    // wall and dots, and 220, 160, 50 both orange and gold. A predicate therefore identifies a
    // part only together with its rectangle, and widening either one can let a neighbouring part
    // be counted.
    const PixelTest floor = [](int r, int g, int b) { return r > 190 && g > 190 && b > 200; };
    const PixelTest wall = [](int r, int g, int b) { return b > r + 15 && r > 40 && r < 140 && g < 150; };
    const PixelTest orange = [](int r, int g, int b) { return r > 170 && g > 80 && g < 180 && b < 90; };
    const PixelTest red = [](int r, int g, int b) { return r > 150 && g < 90 && b < 90; };
    const PixelTest green = [](int r, int g, int b) { return g > 120 && r < 110 && b < 130; };
    const PixelTest blue = [](int r, int g, int b) { return b > 160 && r < 110 && g < 150; };
    const PixelTest gold = [](int r, int g, int b) { return r > 200 && g > 140 && g < 225 && b < 100; };
    const PixelTest magenta = [](int r, int g, int b) { return r > 200 && g < 110 && b > 170; };
    const PixelTest cyan = [](int r, int g, int b) { return r < 90 && g > 190 && b > 200; };
    const PixelTest white = [](int r, int g, int b) { return r > 225 && g > 225 && b > 225; };
    const PixelTest yellow = [](int r, int g, int b) { return r > 150 && g > 120 && b < 70; };
    const PixelTest navy = [](int r, int g, int b) { return b < 80 && b > r + 10 && r < 60 && g < 60; };
    const PixelTest dots = [](int r, int g, int b) {
        return b > 80 && b < 140 && r > 40 && r < 90 && g < 110;
    };

    // The minimum counts leave room for edges and for whatever else shows in the rectangle. Here
    // it holds 300 x 60 = 18000 pixels, of which more than two thirds must be floor.
    EXPECT_GT(Count(image, 450, 470, 750, 530, floor), 12000) << "the lit floor";
    EXPECT_GT(Count(image, 300, 95, 850, 125, wall), 8000) << "the north wall";
    EXPECT_GT(Count(image, 20, 300, 120, 600, wall), 3000) << "the west wall";
    EXPECT_GT(Count(image, 250, 150, 390, 270, orange), 8000) << "the left obstacle";
    EXPECT_GT(Count(image, 700, 150, 810, 270, orange), 5000) << "the right obstacle";
    EXPECT_GT(Count(image, 310, 300, 420, 420, red), 4000) << "the red unit";
    EXPECT_GT(Count(image, 500, 300, 600, 420, green), 4000) << "the green unit";
    EXPECT_GT(Count(image, 690, 300, 800, 420, blue), 4000) << "the blue unit";
    // Each unit's blob shadow darkens the floor at its feet against the open floor in front of it.
    for (const int x : {365, 550, 745}) {
        // Both boxes are 60 x 14 pixels in the same columns, rows 418 to 431 at the feet and 500
        // to 513 in front. Comparing them with each other, not with a fixed value, keeps the check
        // independent of how bright the floor is lit.
        EXPECT_LT(MeanBrightness(image, x - 30, 418, x + 30, 432),
                  MeanBrightness(image, x - 30, 500, x + 30, 514) - 40)
            << "blob shadow at x " << x;
    }
    EXPECT_GT(Count(image, 455, 325, 655, 485, gold), 1500) << "the dashed ground ring";
    // The box lies inside the ring's own rectangle, so a filled disc would pass the count above
    // and fail here.
    EXPECT_EQ(Count(image, 530, 380, 570, 395, gold), 0) << "the ring is hollow";
    EXPECT_GT(Count(image, 60, 220, 280, 520, magenta), 4000) << "the falling comet's trail";
    EXPECT_GT(Count(image, 100, 530, 980, 610, cyan), 4000) << "the path line";
    EXPECT_GT(Count(image, 440, 50, 700, 100, white), 1000) << "the text mesh";
    EXPECT_GT(Count(image, 1060, 130, 1200, 270, yellow), 8000) << "the preview model in the render target";
    // The same rectangle is counted twice. Navy needs blue below 80 and dots needs it above 80, so
    // no pixel counts for both, and a plain background without dots fails the second check.
    EXPECT_GT(Count(image, 1010, 280, 1250, 320, navy), 2000) << "the panel's dotted background";
    EXPECT_GT(Count(image, 1010, 280, 1250, 320, dots), 200) << "its dots";
    EXPECT_GT(Count(image, 1060, 35, 1200, 65, white), 300) << "the panel's title";
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace E2E

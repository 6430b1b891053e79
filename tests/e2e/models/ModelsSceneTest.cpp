/*
 * Follows one humanoid through the Models scene, by where its blue shirt stands in five
 * screenshots and by the order of the lines in the log. Each screenshot comes from a run of its
 * own, so comparing the positions relies on the scene playing the same way every time. The idle
 * shot at frame 60 is the reference for the other four.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/GameProcess.h"

namespace E2E {
namespace {

// Where the humanoid's blue shirt shows in a shot: how many pixels and their centre.
struct Shirt {
    int pixels = 0;
    int x = 0;
    int y = 0;
};

// With no matching pixel the count and the position all stay 0, so the position means something
// only once the count has been checked.
Shirt FindShirt(const Image& image) {
    Shirt shirt;
    long sumX = 0;
    long sumY = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const unsigned char* p = image.At(x, y);
            // Blue has to lead both other channels: 60, 100, 160 passes, while a light grey such
            // as 180, 180, 180 fails although its blue is high.
            if (p[2] > 120 && p[2] > p[0] + 60 && p[1] > 70 && p[2] > p[1] + 20) {
                ++shirt.pixels;
                sumX += x;
                sumY += y;
            }
        }
    }
    if (shirt.pixels > 0) {
        shirt.x = static_cast<int>(sumX / shirt.pixels);
        shirt.y = static_cast<int>(sumY / shirt.pixels);
    }
    return shirt;
}

Shirt ShirtAt(int frames, const std::string& folder) {
    const ShotRun shot = RunWithScreenshot("Models", frames, folder);
    // GoogleTest's ASSERT macros return without a value and compile only in void functions, so
    // this helper uses EXPECT and hands back an empty Shirt when there is no image.
    EXPECT_EQ(shot.run.exitCode, 0) << shot.run.errors;
    EXPECT_FALSE(shot.image.empty()) << "no screenshot at frame " << frames;
    return shot.image.empty() ? Shirt{} : FindShirt(shot.image);
}

TEST(ModelsSceneTest, TheHumanoidJumpsInRunsShootsIsHitDiesAndFallsAsARagdoll) {
    const std::string folder = MakeTempFolder("ironpact-models");
    const Shirt jumping = ShirtAt(15, folder);
    const Shirt idle = ShirtAt(60, folder);
    const Shirt running = ShirtAt(150, folder);
    const Shirt shooting = ShirtAt(240, folder);
    const Shirt fallen = ShirtAt(460, folder);
    for (const Shirt& shot : {jumping, idle, running, shooting, fallen}) {
        EXPECT_GT(shot.pixels, 200);
    }
    // Rows count from the top, so a smaller y is higher up in the picture.
    EXPECT_LT(jumping.y, idle.y - 80) << "in the air while jumping in";
    EXPECT_GT(running.x, idle.x + 50) << "away on its circle while running";
    EXPECT_NEAR(shooting.x, idle.x, 30) << "back in its place to shoot";
    EXPECT_GT(fallen.y, idle.y + 50) << "lying on the floor";

    const RunResult run =
        RunGame({"--headless", "--frames", "460", "--scene", "Models", "--data-dir", folder});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const std::string log = run.output + run.errors;
    std::size_t at = 0;
    for (const char* line :
         {"Models: state Jump", "Models: event JumpEnding", "Models: state Idle", "Models: run",
          "Models: state Run", "Models: shoot", "Models: state Idle", "Models: hit", "Models: state Hit",
          "Models: die", "Models: state Death", "Models: ragdoll"}) {
        const std::size_t found = log.find(line, at);
        ASSERT_NE(found, std::string::npos) << "missing, or out of order: " << line << "\n" << log;
        // Searching on from past this match enforces the order, and makes the second "Models:
        // state Idle" need a second occurrence. Other log lines may stand in between.
        at = found + 1;
    }
    const std::string jumpEnding = "Models: event JumpEnding";
    EXPECT_EQ(log.find(jumpEnding, log.find(jumpEnding) + 1), std::string::npos)
        << "the jump's end came twice";
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace E2E

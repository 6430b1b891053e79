#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/save/SaveController.h"
#include "core/save/Serializer.h"
#include "e2e/GameProcess.h"
#include "engine/platform/PersistentData.h"
#include "engine/testing/TestWorld.h"
#include "gameplay/level/LevelSave.h"

namespace E2E {
namespace {

// A save at the first level of the second world, as a former run would leave it.
void WriteSecondWorldSave(const std::string& folder) {
    Engine::TestWorld world;
    Engine::PersistentData::SetPath(folder);
    Lumaris::Serializer::Init();
    Lumaris::SaveController::Init(0.0f, false, 0.0f);
    Lumaris::SaveController::GetSaveObject<Lumaris::Ironpact::LevelSave>("level")->WorldIndex = 1;
    Lumaris::SaveController::Save(true, false);
    Lumaris::SaveController::UnloadStatic();
}

// The mean colour of a block of the shot.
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

TEST(GameLoopSceneTest, APlainLaunchEndsOnTheMenuWithTheFirstLevelBehindIt) {
    const std::string folder = MakeTempFolder("ironpact-menu");
    const ShotRun shot = RunWithScreenshot("", 300, folder);
    ASSERT_EQ(shot.run.exitCode, 0) << shot.run.errors;
    const std::string log = shot.run.output + shot.run.errors;
    EXPECT_EQ(log.find("Scripts Holder doesn't have"), std::string::npos) << log;
    EXPECT_EQ(log.find("is broken"), std::string::npos) << log;
    EXPECT_EQ(log.find("[Level Controller] Not found item"), std::string::npos) << log;
    ASSERT_FALSE(shot.image.empty());
    const int w = shot.image.width;
    const int h = shot.image.height;
    // The green "TAP TO PLAY" prompt low in the middle (its left end, clear of the text); the warm floor of
    // the first room around the middle; the gold coin of the counter top right; the navy pill of the area
    // top centre.
    const Mean button = MeanOf(shot.image, w / 2 - 138, h * 69 / 100 - 6, w / 2 - 132, h * 69 / 100 + 6);
    EXPECT_GT(button.g, button.r + 40) << button.r << " " << button.g << " " << button.b;
    const Mean coin = MeanOf(shot.image, w - 228, 44, w - 218, 50);
    EXPECT_GT(coin.r, 200) << coin.r << " " << coin.g << " " << coin.b;
    EXPECT_GT(coin.g, 150) << coin.r << " " << coin.g << " " << coin.b;
    EXPECT_LT(coin.b, coin.g - 60) << coin.r << " " << coin.g << " " << coin.b;
    const Mean pill = MeanOf(shot.image, w / 2 - 140, 22, w / 2 - 120, 26);
    EXPECT_GT(pill.b, pill.r + 15) << pill.r << " " << pill.g << " " << pill.b;
    EXPECT_LT(pill.r + pill.g + pill.b, 260) << pill.r << " " << pill.g << " " << pill.b;
    const Mean floor = MeanOf(shot.image, w / 2 - 60, h / 2 - 20, w / 2 + 60, h / 2 + 20);
    EXPECT_GT(floor.r, floor.b + 40) << floor.r << " " << floor.g << " " << floor.b;
}

// The first room of each world, seen from the game camera: sand and terracotta, then steel and blue.
TEST(GameLoopSceneTest, TheFirstRoomsOfTheTwoWorldsDifferInFloorAndWallColours) {
    const std::string first = MakeTempFolder("ironpact-world1");
    const std::string second = MakeTempFolder("ironpact-world2");
    WriteSecondWorldSave(second);
    const ShotRun one = RunWithScreenshot("GameTest", 238, first);
    const ShotRun two = RunWithScreenshot("GameTest", 238, second);
    ASSERT_EQ(one.run.exitCode, 0) << one.run.errors;
    ASSERT_EQ(two.run.exitCode, 0) << two.run.errors;
    ASSERT_FALSE(one.image.empty());
    ASSERT_FALSE(two.image.empty());
    EXPECT_NE((two.run.output + two.run.errors).find("Play AREA 2-1"), std::string::npos) << two.run.errors;
    const int w = one.image.width;
    const int h = one.image.height;
    const Mean floor1 = MeanOf(one.image, w / 2 - 60, h * 3 / 4 - 20, w / 2 + 60, h * 3 / 4 + 20);
    const Mean floor2 = MeanOf(two.image, w / 2 - 60, h * 3 / 4 - 20, w / 2 + 60, h * 3 / 4 + 20);
    EXPECT_GT(floor1.r, floor1.b + 40) << "warm: " << floor1.r << " " << floor1.g << " " << floor1.b;
    EXPECT_GT(floor2.b, floor2.r) << "cold: " << floor2.r << " " << floor2.g << " " << floor2.b;
    // The walls are the lighter strip just inside each side of the room, above the banner strip.
    const Mean wall1 = MeanOf(one.image, w * 272 / 1000, h * 80 / 100, w * 280 / 1000, h * 84 / 100);
    const Mean wall2 = MeanOf(two.image, w * 272 / 1000, h * 80 / 100, w * 280 / 1000, h * 84 / 100);
    EXPECT_GT(wall1.r, wall1.b + 30) << wall1.r << " " << wall1.g << " " << wall1.b;
    EXPECT_GT(wall2.b, wall2.r) << wall2.r << " " << wall2.g << " " << wall2.b;
    // The in-game page: the navy pause pill top left, the gold coin of the counter top right.
    const Mean pause = MeanOf(one.image, 21, 44, 25, 50);
    EXPECT_GT(pause.b, pause.r + 15) << pause.r << " " << pause.g << " " << pause.b;
    EXPECT_LT(pause.r + pause.g + pause.b, 260) << pause.r << " " << pause.g << " " << pause.b;
    const Mean coin = MeanOf(one.image, w - 161, 44, w - 151, 50);
    EXPECT_GT(coin.r, 200) << coin.r << " " << coin.g << " " << coin.b;
    EXPECT_LT(coin.b, coin.g - 60) << coin.r << " " << coin.g << " " << coin.b;
    // By now the only enemy is dead: the gate in the far wall is open, green.
    for (const ShotRun* shot : {&one, &two}) {
        const Mean gate = MeanOf(shot->image, w / 2 - 30, h * 232 / 1000, w / 2 + 30, h * 254 / 1000);
        EXPECT_GT(gate.g, gate.r + 80) << gate.r << " " << gate.g << " " << gate.b;
        EXPECT_GT(gate.g, gate.b + 80) << gate.r << " " << gate.g << " " << gate.b;
    }
}

// Level 1-2 waits on the menu: its gate is still shut, red, and its standard chest shows a gold lid on a
// brown body.
TEST(GameLoopSceneTest, TheClosedGateReadsRedAndTheStandardChestBrownGold) {
    const std::string folder = MakeTempFolder("ironpact-gate");
    const ShotRun shot = RunWithScreenshot("GameTest", 600, folder);
    ASSERT_EQ(shot.run.exitCode, 0) << shot.run.errors;
    ASSERT_FALSE(shot.image.empty());
    const int w = shot.image.width;
    const int h = shot.image.height;
    const Mean gate = MeanOf(shot.image, w / 2 - 40, h * 200 / 1000, w / 2 + 40, h * 245 / 1000);
    EXPECT_GT(gate.r, gate.g + 80) << gate.r << " " << gate.g << " " << gate.b;
    EXPECT_GT(gate.r, gate.b + 80) << gate.r << " " << gate.g << " " << gate.b;
    const Mean lid = MeanOf(shot.image, w * 612 / 1000, h * 718 / 1000, w * 646 / 1000, h * 756 / 1000);
    EXPECT_GT(lid.r, 180) << lid.r << " " << lid.g << " " << lid.b;
    EXPECT_GT(lid.g, 150) << lid.r << " " << lid.g << " " << lid.b;
    EXPECT_LT(lid.b, lid.g - 80) << lid.r << " " << lid.g << " " << lid.b;
    const Mean body = MeanOf(shot.image, w * 615 / 1000, h * 770 / 1000, w * 643 / 1000, h * 776 / 1000);
    EXPECT_GT(body.r, body.b + 40) << body.r << " " << body.g << " " << body.b;
    EXPECT_LT(body.r + body.g, lid.r + lid.g - 100) << body.r << " " << body.g << " " << body.b;
}

TEST(GameLoopSceneTest, CompletingTheFirstLevelSavesTheNextLevelAndThePaidCoins) {
    const std::string folder = MakeTempFolder("ironpact-complete");
    const RunResult run =
        RunGame({"--headless", "--frames", "1500", "--scene", "GameTest", "--data-dir", folder});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const std::string log = run.output + run.errors;
    EXPECT_NE(log.find("[Game Test] Continue"), std::string::npos) << log;
    const std::string dump = DumpSave(folder);
    EXPECT_NE(dump.find(R"({\"WorldIndex\":0,\"LevelIndex\":1,\"LastCompletedLevelCoinBalance\":0})"),
              std::string::npos)
        << dump;
    EXPECT_NE(dump.find(R"({\"amount\":30})"), std::string::npos) << dump;
}

TEST(GameLoopSceneTest, AScriptedDeathReplaysTheSameLevel) {
    const std::string folder = MakeTempFolder("ironpact-death");
    const RunResult run =
        RunGame({"--headless", "--frames", "900", "--scene", "GameTestDeath", "--data-dir", folder});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const std::string log = run.output + run.errors;
    const std::size_t died = log.find("[Game Test] Die");
    ASSERT_NE(died, std::string::npos) << log;
    EXPECT_NE(log.find("[Game Test] Replay AREA 1-1", died), std::string::npos) << log;
    EXPECT_EQ(log.find("[Game Test] Continue"), std::string::npos) << log;
}

}  // namespace
}  // namespace E2E

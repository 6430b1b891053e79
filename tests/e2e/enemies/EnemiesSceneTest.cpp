#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/GameProcess.h"

namespace E2E {
namespace {

// What the scene logged of one kind: the states it entered, whether it hurt the target and died.
struct KindLog {
    std::set<int> states;
    bool hurtTarget = false;
    bool died = false;
};

KindLog ReadKind(const std::string& output, const std::string& kind) {
    KindLog log;
    std::istringstream lines(output);
    const std::string prefix = "EnemiesTest: " + kind + " ";
    for (std::string line; std::getline(lines, line);) {
        const std::size_t at = line.find(prefix);
        if (at == std::string::npos) {
            continue;
        }
        const std::string event = line.substr(at + prefix.size());
        if (event.starts_with("state ")) {
            log.states.insert(std::stoi(event.substr(6)));
        } else if (event.starts_with("hurt the target")) {
            log.hurtTarget = true;
        } else if (event == "died") {
            log.died = true;
        }
    }
    return log;
}

using Pixel = std::function<bool(const unsigned char*)>;

int Count(const Image& image, int x0, int y0, int x1, int y1, const Pixel& matches) {
    int count = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            count += matches(image.At(x, y)) ? 1 : 0;
        }
    }
    return count;
}

// Every kind walks through all the states of its machine (the Demo's last one is its run to the blast),
// hurts the target and dies, and nothing logs an error.
TEST(EnemiesSceneTest, EachKindEntersEveryStateHurtsTheTargetAndDies) {
    const std::string folder = MakeTempFolder("ironpact-enemies");
    const RunResult run =
        RunGame({"--headless", "--frames", "9000", "--scene", "EnemiesTest", "--data-dir", folder},
                300);  // generous: a sanitizer build runs the 9000 frames several times slower
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const std::string all = run.output + run.errors;
    EXPECT_NE(all.find("EnemiesTest: line-up"), std::string::npos) << "the walk-through ended";
    EXPECT_EQ(all.find("Error"), std::string::npos) << all;

    struct Kind {
        const char* name;
        std::set<int> states;
    };
    const std::vector<Kind> kinds = {
        {"Pistol", {0, 1, 2, 3}},    {"BatMelee", {0, 1}},     {"Demo", {0, 1, 2}},
        {"Sniper", {0, 1, 2, 3, 4}}, {"Rifle", {0, 1, 2, 3}},  {"Cowboy", {0, 1, 2, 3}},
        {"Grenader", {0, 1, 2, 3}},  {"Shotguner", {0, 1, 2}}, {"BossBomber", {0, 1, 2, 3, 4, 5}},
        {"BossSniper", {0, 1, 2}},
    };
    for (const Kind& kind : kinds) {
        const KindLog log = ReadKind(all, kind.name);
        EXPECT_EQ(log.states, kind.states) << kind.name;
        EXPECT_TRUE(log.hurtTarget) << kind.name;
        EXPECT_TRUE(log.died) << kind.name;
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace E2E

namespace E2E {
namespace {

const Pixel kRed = [](const unsigned char* p) { return p[0] > 180 && p[1] < 80 && p[2] < 80; };
const Pixel kGold = [](const unsigned char* p) {
    return p[0] > 200 && p[1] > 170 && p[1] < 200 && p[2] < 50;
};

// The line-up after a hit on each: red bars over the regular kinds and the sniper boss, gold ones over the
// elites, and the arrow of the enemy off screen at the right edge. (The bomber boss stays hidden until the
// target comes near.)
TEST(EnemiesSceneTest, LineUpShowsBarsByTierAndAnArrowAtTheEdge) {
    const std::string folder = MakeTempFolder("ironpact-lineup");
    const ShotRun shot = RunWithScreenshot("EnemiesLineUp", 90, folder);
    ASSERT_EQ(shot.run.exitCode, 0) << shot.run.errors;
    ASSERT_FALSE(shot.image.empty());
    const Image& image = shot.image;
    // The eight regular kinds stand in a row, 111 px apart, their bars 70 % red.
    for (int slot = 0; slot < 8; ++slot) {
        const int x0 = 205 + 111 * slot;
        EXPECT_GT(Count(image, x0, 205, x0 + 95, 235, kRed), 100) << "regular slot " << slot;
        EXPECT_EQ(Count(image, x0, 205, x0 + 95, 235, kGold), 0) << "regular slot " << slot;
    }
    // The two elites below them, gold; the sniper boss's bar is red.
    for (const int x0 : {275, 440}) {
        EXPECT_GT(Count(image, x0, 405, x0 + 110, 435, kGold), 100) << "elite at " << x0;
        EXPECT_EQ(Count(image, x0, 405, x0 + 110, 435, kRed), 0) << "elite at " << x0;
    }
    EXPECT_GT(Count(image, 950, 355, 1070, 385, kRed), 100) << "the sniper boss's bar";
    // The grenader off screen to the right: its arrow at the edge, not cut off.
    const Pixel white = [](const unsigned char* p) { return p[0] > 230 && p[1] > 230 && p[2] > 230; };
    EXPECT_GT(Count(image, 1170, 330, 1260, 400, white), 1000) << "the arrow at the right edge";
    EXPECT_EQ(Count(image, 1270, 330, 1280, 400, white), 0) << "the arrow is not cut off";
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace E2E

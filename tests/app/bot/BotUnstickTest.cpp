#include <gtest/gtest.h>

#include "app/BotUnstick.h"

namespace Lumaris::Ironpact {
namespace {

constexpr float kFrame = 0.1f;
const Engine::Vector3 kNorth{0.0f, 0.0f, 1.0f};

// A walker pressed against a wall (it never moves) keeps its way for a second, then steps aside square to
// it for half a second, then tries its way again; the next time it is stuck it steps to the other side.
TEST(BotUnstickTest, AWalkerThatGetsNowhereStepsAsideToEitherSideInTurn) {
    BotUnstick unstick;
    const Engine::Vector3 wall{2.0f, 0.0f, 5.0f};
    std::vector<float> sideways;
    for (int frame = 0; frame < 40; ++frame) {
        sideways.push_back(unstick.Steer(wall, kNorth, kFrame).x);
    }
    // Frames 0-10 walk north (x 0), 11-15 step one way, then north again until the next second has passed.
    EXPECT_FLOAT_EQ(sideways[5], 0.0f);
    EXPECT_NE(sideways[11], 0.0f);
    EXPECT_FLOAT_EQ(sideways[11], sideways[15]);
    EXPECT_FLOAT_EQ(sideways[17], 0.0f);
    const float first = sideways[11];
    float second = 0.0f;
    for (std::size_t frame = 18; frame < sideways.size() && second == 0.0f; ++frame) {
        second = sideways[frame];
    }
    EXPECT_FLOAT_EQ(second, -first) << "the other side the second time";
}

TEST(BotUnstickTest, AWalkerThatMovesOrStandsStillIsLeftAlone) {
    struct Case {
        const char* what;
        float stepPerFrame;
        Engine::Vector3 direction;
    };
    const Case cases[] = {
        {"walking along", 0.2f, kNorth},
        {"standing still to fire", 0.0f, Engine::Vector3{0.0f}},
    };
    for (const Case& c : cases) {
        BotUnstick unstick;
        for (int frame = 0; frame < 50; ++frame) {
            const Engine::Vector3 position{0.0f, 0.0f, c.stepPerFrame * static_cast<float>(frame)};
            const Engine::Vector3 steered = unstick.Steer(position, c.direction, kFrame);
            ASSERT_EQ(steered, c.direction) << c.what << " at frame " << frame;
        }
    }
}

}  // namespace
}  // namespace Lumaris::Ironpact

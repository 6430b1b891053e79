#include "engine/platform/FrameLimiter.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/Application.h"
#include "engine/platform/QualitySettings.h"

namespace Engine {
namespace {

// A fake clock: each frame's work is a known time, and sleeping advances the clock.
class FrameLimiterTest : public ::testing::Test {
protected:
    void TearDown() override {
        Application::SetTargetFrameRate(-1);
        QualitySettings::SetVSyncInEffect(false);
    }

    // Runs frames that each take the given work time and returns the sleeps the limiter asked for.
    std::vector<double> Run(const std::vector<double>& workTimes) {
        std::vector<double> sleeps;
        FrameLimiter limiter([this] { return now; },
                             [this, &sleeps](double seconds) {
                                 sleeps.push_back(seconds);
                                 now += seconds;
                             });
        for (const double work : workTimes) {
            now += work;
            limiter.Wait();
        }
        return sleeps;
    }

    double now = 100.0;
};

TEST_F(FrameLimiterTest, SleepsOutTheRestOfEachFrame) {
    QualitySettings::SetVSyncCount(1);  // asked for, but the display refused it
    Application::SetTargetFrameRate(50);

    const std::vector<double> sleeps = Run({0.004, 0.005, 0.015, 0.019});

    ASSERT_EQ(sleeps.size(), 3u);
    EXPECT_NEAR(sleeps[0], 0.015, 1e-9);
    EXPECT_NEAR(sleeps[1], 0.005, 1e-9);
    EXPECT_NEAR(sleeps[2], 0.001, 1e-9);
}

TEST_F(FrameLimiterTest, ASlowFrameStartsANewCadenceInsteadOfRushing) {
    Application::SetTargetFrameRate(50);

    const std::vector<double> sleeps = Run({0.0, 0.07, 0.002, 0.025, 0.002});

    // After the 70 ms frame no frame is shortened to catch up; a frame just over its slot (25 ms)
    // only takes the remaining slack from the next one.
    ASSERT_EQ(sleeps.size(), 2u);
    EXPECT_NEAR(sleeps[0], 0.018, 1e-9);
    EXPECT_NEAR(sleeps[1], 0.013, 1e-9);
}

TEST_F(FrameLimiterTest, VerticalSyncOrAnUnlimitedRateNeverSleeps) {
    QualitySettings::SetVSyncInEffect(true);
    Application::SetTargetFrameRate(30);
    EXPECT_TRUE(Run({0.001, 0.001, 0.001}).empty());

    QualitySettings::SetVSyncInEffect(false);
    Application::SetTargetFrameRate(-1);
    EXPECT_TRUE(Run({0.001, 0.001, 0.001}).empty());
}

}  // namespace
}  // namespace Engine

/*
 * Checks how ScreenSettings picks a target frame rate from a refresh rate given as a fraction, and
 * that CreateComponent passes its settings on to the engine's global screen and application state.
 */
#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "presentation/ui/ScreenSettings.h"

namespace Lumaris {
namespace {

TEST(ScreenSettingsTest, FrameRateFollowsTheDisplayWhenAutomatic) {
    struct Case {
        bool automatic;
        Engine::RefreshRate rate;
        int expected;
    };
    const Case cases[] = {
        {true, {60000, 1001}, 60},  // 59.94 Hz rounds, not truncates
        {true, {60, 1}, 60},       {true, {144, 1}, 144}, {true, {0, 0}, 90},  // unknown: the default
        {false, {144, 1}, 90},
    };
    for (const Case& c : cases) {
        ScreenSettings settings;
        settings.setFrameRateAutomatically = c.automatic;
        // 90 differs from the display rates in the table, so a result of 90 can only be the
        // default.
        settings.defaultFrameRate = AllowedFrameRates::Rate90;
        EXPECT_EQ(settings.ChooseFrameRate(c.rate), c.expected)
            << c.rate.numerator << "/" << c.rate.denominator;
    }
}

TEST(ScreenSettingsTest, CreateComponentAppliesSleepTimeoutAndFrameRate) {
    ScreenSettings settings;
    settings.sleepTimeout = Engine::Screen::NeverSleep;
    settings.defaultFrameRate = AllowedFrameRates::Rate30;
    settings.CreateComponent();
    EXPECT_EQ(Engine::Screen::sleepTimeout(), Engine::Screen::NeverSleep);
    EXPECT_EQ(Engine::Application::targetFrameRate(), 30);
}

}  // namespace
}  // namespace Lumaris

/*
 * Checks the screen size, safe area, resolution and dpi, both with SDL's video subsystem stopped
 * and with it running. Size and safe area are static, so the fixture resets them after each test.
 */
#include "engine/platform/Screen.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace Engine {
namespace {

class ScreenTest : public ::testing::Test {
protected:
    void TearDown() override {
        Screen::SetSize(1280, 720);
        Screen::SetSafeArea(std::nullopt);
    }
};

TEST_F(ScreenTest, SafeAreaIsTheWholeScreenUnlessOverridden) {
    Screen::SetSize(1920, 1080);
    EXPECT_EQ(Screen::safeArea(), (ScreenRect{0.0f, 0.0f, 1920.0f, 1080.0f}));

    Screen::SetSafeArea(ScreenRect{0.0f, 90.0f, 1920.0f, 990.0f});
    EXPECT_EQ(Screen::safeArea(), (ScreenRect{0.0f, 90.0f, 1920.0f, 990.0f}));
}

TEST_F(ScreenTest, WithoutVideoTheResolutionIsTheScreenAtSixtyHertz) {
    // The fallback values apply only while video is not initialised, so a subsystem left running
    // by another test would invalidate this one.
    ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    Screen::SetSize(800, 600);

    const Resolution resolution = Screen::currentResolution();

    EXPECT_EQ(resolution.width, 800);
    EXPECT_EQ(resolution.height, 600);
    EXPECT_TRUE(resolution.refreshRateRatio.IsKnown());
    EXPECT_EQ(resolution.refreshRateRatio.value(), 60.0);
    EXPECT_EQ(Screen::dpi(), 96.0f);
}

TEST_F(ScreenTest, WithVideoTheResolutionIsTheDisplayMode) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_DisplayMode mode{};
    ASSERT_EQ(SDL_GetCurrentDisplayMode(0, &mode), 0);

    const Resolution resolution = Screen::currentResolution();
    // Both readings are taken before video shuts down; afterwards there is no display mode to
    // compare with.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);

    EXPECT_EQ(resolution.width, mode.w);
    EXPECT_EQ(resolution.height, mode.h);
    // SDL reports a refresh rate of 0 when it is unspecified, which must come out as unknown.
    EXPECT_EQ(resolution.refreshRateRatio.IsKnown(), mode.refresh_rate != 0);
}

}  // namespace
}  // namespace Engine

#pragma once

#include <cstdint>
#include <optional>

namespace Engine {

// A rectangle on the screen in pixels, (0, 0) being the bottom-left corner.
struct ScreenRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// A refresh rate as a fraction; both parts are non-zero only when the rate is known.
struct RefreshRate {
    std::uint32_t numerator = 0;
    std::uint32_t denominator = 1;

    bool IsKnown() const { return numerator != 0 && denominator != 0; }
    double value() const { return IsKnown() ? static_cast<double>(numerator) / denominator : 0.0; }
};

struct Resolution {
    int width = 0;
    int height = 0;
    RefreshRate refreshRateRatio;
};

// The screen the game draws to. The window reports its size; a headless run keeps the configured
// size (1280 x 720 unless set).
class Screen {
public:
    // Values of sleepTimeout.
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;

    static int width();
    static int height();
    // Window coordinates (SDL's event positions) times this give pixels; above 1 on high-density
    // displays where the drawable is larger than the window.
    static float pixelsPerPoint();
    static void SetSize(int pixelWidth, int pixelHeight, float pixelsPerPoint = 1.0f);

    // Dots per inch of the display, 96 when the display does not say.
    static float dpi();

    // The part of the screen not covered by notches or system bars: the whole screen on the desktop,
    // unless an override is set (tests simulate a notch with it; nullopt removes it).
    static ScreenRect safeArea();
    static void SetSafeArea(std::optional<ScreenRect> area);

    // The display's mode when video is up (its refresh rate may be unknown), else the screen size at
    // 60 Hz.
    static Resolution currentResolution();

    // Seconds of inactivity before the display may dim, or NeverSleep / SystemSetting. The desktop
    // only knows "never" (the screen saver is held off) and the system's own setting.
    static int sleepTimeout();
    static void SetSleepTimeout(int timeout);
};

}  // namespace Engine

/*
 * Keeps the screen's size, point scale, safe area and sleep setting in one function-local state
 * that the setters overwrite and the getters read back. Density and display mode are instead asked
 * of SDL at each call, with fixed fallbacks while video is down or the query fails. The state has
 * no lock.
 */
#include "engine/platform/Screen.h"

#include <SDL.h>

namespace Engine {
namespace {

constexpr float kDefaultDpi = 96.0f;
constexpr std::uint32_t kDefaultRefreshRate = 60;

struct ScreenState {
    int width = 1280;
    int height = 720;
    float pixelsPerPoint = 1.0f;
    std::optional<ScreenRect> safeArea;
    int sleepTimeout = Screen::NeverSleep;  // what SDL does unless told otherwise
};

ScreenState& State() {
    static ScreenState state;
    return state;
}

bool VideoIsUp() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

}  // namespace

int Screen::width() {
    return State().width;
}
int Screen::height() {
    return State().height;
}
float Screen::pixelsPerPoint() {
    return State().pixelsPerPoint;
}

void Screen::SetSize(int pixelWidth, int pixelHeight, float pointScale) {
    ScreenState& state = State();
    state.width = pixelWidth;
    state.height = pixelHeight;
    state.pixelsPerPoint = pointScale;
}

float Screen::dpi() {
    float diagonal = 0.0f;
    // Only display 0 is asked. A reported density of 0 counts as no answer and gives the default.
    if (VideoIsUp() && SDL_GetDisplayDPI(0, &diagonal, nullptr, nullptr) == 0 && diagonal > 0.0f) {
        return diagonal;
    }
    return kDefaultDpi;
}

ScreenRect Screen::safeArea() {
    const ScreenState& state = State();
    // The full-screen rectangle is built at each call, so it follows SetSize; an override keeps
    // its own pixels when the size changes.
    return state.safeArea.value_or(
        ScreenRect{0.0f, 0.0f, static_cast<float>(state.width), static_cast<float>(state.height)});
}

void Screen::SetSafeArea(std::optional<ScreenRect> area) {
    State().safeArea = area;
}

Resolution Screen::currentResolution() {
    SDL_DisplayMode mode{};
    if (VideoIsUp() && SDL_GetCurrentDisplayMode(0, &mode) == 0) {
        // SDL gives a refresh rate of 0 when it is unspecified, which becomes 0/1 and makes
        // IsKnown false.
        return Resolution{mode.w, mode.h, RefreshRate{static_cast<std::uint32_t>(mode.refresh_rate), 1}};
    }
    return Resolution{width(), height(), RefreshRate{kDefaultRefreshRate, 1}};
}

int Screen::sleepTimeout() {
    return State().sleepTimeout;
}

void Screen::SetSleepTimeout(int timeout) {
    State().sleepTimeout = timeout;
    // SystemSetting and a number of seconds act alike here: 30 lets the screen saver run, and the
    // 30 is merely remembered.
    const bool neverSleep = timeout == NeverSleep;
    // The hint covers video started later; the calls cover video that is already up.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, neverSleep ? "0" : "1");
    if (neverSleep) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

}  // namespace Engine

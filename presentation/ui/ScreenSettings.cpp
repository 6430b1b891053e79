/*
 * Applies the sleep time-out and the target frame rate at start-up, taking the rate from the
 * display or from the configured default.
 */
#include "presentation/ui/ScreenSettings.h"

#include <cmath>

#include "engine/platform/Application.h"

namespace Lumaris {

int ScreenSettings::ChooseFrameRate(const Engine::RefreshRate& displayRate) const {
    if (setFrameRateAutomatically && displayRate.IsKnown()) {
        return static_cast<int>(std::lround(displayRate.value()));
    }
    // The enumerators' values are the rates themselves, so Rate60 gives 60.
    return static_cast<int>(defaultFrameRate);
}

void ScreenSettings::CreateComponent() {
    Engine::Screen::SetSleepTimeout(sleepTimeout);
    Engine::Application::SetTargetFrameRate(
        ChooseFrameRate(Engine::Screen::currentResolution().refreshRateRatio));
}

}  // namespace Lumaris

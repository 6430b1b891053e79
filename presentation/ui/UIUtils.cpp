/*
 * Classes a display as wide when its width over height exceeds UIController::TABLET_ASPECT, taken
 * from a camera or from the screen, and works out the display's diagonal from its pixels and dpi.
 */
#include "presentation/ui/UIUtils.h"

#include <cmath>

#include "engine/platform/Screen.h"
#include "presentation/ui/UIController.h"

namespace Lumaris {

bool UIUtils::IsWideScreen(const Engine::Camera& camera) {
    return camera.aspect() > UIController::TABLET_ASPECT;
}

void UIUtils::MatchSize(Engine::CanvasScaler& canvasScaler) {
    // A height of 0 is raised to 1, which keeps the division defined.
    const float aspect = static_cast<float>(Engine::Screen::width()) /
                         static_cast<float>(std::max(Engine::Screen::height(), 1));
    canvasScaler.matchWidthOrHeight = aspect > UIController::TABLET_ASPECT ? 1.0f : 0.0f;
}

float UIUtils::GetDeviceDiagonalSizeInInches() {
    const float dpi = Engine::Screen::dpi();
    const float width = static_cast<float>(Engine::Screen::width()) / dpi;
    const float height = static_cast<float>(Engine::Screen::height()) / dpi;
    // Pythagoras on the sides in inches: 1200 by 1600 pixels at 400 dpi gives 3 by 4, so 5.
    return std::sqrt(width * width + height * height);
}

}  // namespace Lumaris

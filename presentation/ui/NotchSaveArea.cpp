/*
 * Turns the screen's safe area into anchors between 0 and 1 and sets them on the registered rects.
 * The rect list and the last seen screen values are static and shared by all instances, while the
 * instance that ran Init last decides which axes conform. Refresh compares the screen with those
 * values and calls ApplySafeArea only on a change or when forced.
 */
#include "presentation/ui/NotchSaveArea.h"

#include "engine/platform/Screen.h"
#include "presentation/ui/IAdsBannerState.h"

namespace Lumaris {

using Engine::Rect;
using Engine::Vector2;

NotchSaveArea* NotchSaveArea::notchSaveArea = nullptr;
std::vector<Engine::Ref<Engine::RectTransform>> NotchSaveArea::registeredTransforms;
Rect NotchSaveArea::lastSafeArea;
Engine::Vector2Int NotchSaveArea::lastScreenSize{0, 0};
bool NotchSaveArea::lastOrientation = false;

namespace {

Rect ScreenSafeArea() {
    const Engine::ScreenRect area = Engine::Screen::safeArea();
    return Rect(area.x, area.y, area.width, area.height);
}

bool IsLandscape() {
    return Engine::Screen::width() > Engine::Screen::height();
}

}  // namespace

NotchSaveArea::~NotchSaveArea() {
    // An older instance destroyed after a newer one has run Init must leave the newer one in
    // place.
    if (notchSaveArea == this) {
        notchSaveArea = nullptr;
    }
}

void NotchSaveArea::Init() {
    notchSaveArea = this;
    registeredTransforms.insert(registeredTransforms.end(), safePanels.begin(), safePanels.end());
    Refresh(false);
}

void NotchSaveArea::RegisterRectTransform(Engine::RectTransform* rectTransform) {
    registeredTransforms.emplace_back(rectTransform);
    if (notchSaveArea) {
        // Forced, because on an unchanged screen the new rect would otherwise keep its old
        // anchors.
        Refresh(true);
    }
}

void NotchSaveArea::Refresh(bool force) {
    const Rect safeArea = ScreenSafeArea();
    const Engine::Vector2Int screenSize(Engine::Screen::width(), Engine::Screen::height());
    if (force || safeArea != lastSafeArea || screenSize != lastScreenSize ||
        IsLandscape() != lastOrientation) {
        lastScreenSize = screenSize;
        lastOrientation = IsLandscape();
        ApplySafeArea(safeArea);
    }
}

void NotchSaveArea::ApplySafeArea(Rect area) {
    // Stored before the conform and banner changes below, since Refresh compares it with the
    // unadjusted area.
    lastSafeArea = area;
    const float screenWidth = static_cast<float>(Engine::Screen::width());
    const float screenHeight = static_cast<float>(Engine::Screen::height());
    if (notchSaveArea && !notchSaveArea->conformX) {
        area.x = 0.0f;
        area.width = screenWidth;
    }
    if (notchSaveArea && !notchSaveArea->conformY) {
        area.y = 0.0f;
        area.height = screenHeight;
    }
    // The banner's space is left free on the side the banner is shown on.
    if (const IAdsBannerState* banner = IAdsBannerState::Current();
        banner && banner->IsBannerSpaceReserved()) {
        // y grows upwards. On a screen 1000 high with a full safe area, a bottom banner gives y 90
        // and height 910 (anchors 0.09 to 1), a top one leaves y at 0 (anchors 0 to 0.91).
        if (banner->Position() == BannerPosition::Bottom) {
            area.y += BANNER_HEIGHT;
        }
        area.height -= BANNER_HEIGHT;
    }
    // A screen without size would make the divisions below meaningless; the panels keep their
    // anchors.
    if (screenWidth < 1.0f || screenHeight < 1.0f) {
        return;
    }
    const Vector2 anchorMin(area.x / screenWidth, area.y / screenHeight);
    const Vector2 anchorMax((area.x + area.width) / screenWidth, (area.y + area.height) / screenHeight);
    if (anchorMin.x < 0.0f || anchorMin.y < 0.0f || anchorMax.x < 0.0f || anchorMax.y < 0.0f) {
        return;
    }
    // Rects die with their scenes while this list lives on, so dead ones go before the loop
    // dereferences them.
    std::erase_if(registeredTransforms, [](const auto& rect) { return !rect.IsAlive(); });
    for (const auto& rect : registeredTransforms) {
        rect->SetAnchors(anchorMin, anchorMax);
    }
}

void NotchSaveArea::UnloadStatic() {
    notchSaveArea = nullptr;
    registeredTransforms.clear();
    lastSafeArea = Rect();
    // No real screen has size zero, so the next Refresh sees a change and refits without being
    // forced.
    lastScreenSize = Engine::Vector2Int(0, 0);
    lastOrientation = false;
}

}  // namespace Lumaris

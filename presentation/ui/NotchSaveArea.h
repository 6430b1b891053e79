#pragma once

#include <vector>

#include "engine/assets/ObjectRefJson.h"
#include "engine/math/Rect.h"
#include "engine/math/Types.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Lumaris {

// Fits UI panels to the screen's safe area (clear of notches and system bars, and of the banner advert
// when one is shown) by setting their anchors.
class NotchSaveArea {
public:
    static constexpr float BANNER_HEIGHT = 90.0f;

    std::vector<Engine::Ref<Engine::RectTransform>> safePanels;
    bool conformX = true;
    bool conformY = true;

    NotchSaveArea() = default;
    NotchSaveArea(const NotchSaveArea&) = default;
    NotchSaveArea& operator=(const NotchSaveArea&) = default;
    // The fitter of a scene that is gone no longer decides how panels conform.
    ~NotchSaveArea();

    // Called by UIController::InitPages.
    void Init();

    // Adds a rect to fit and refits at once.
    static void RegisterRectTransform(Engine::RectTransform* rectTransform);
    // Refits when the safe area, the screen size or the orientation changed, or when forced.
    static void Refresh(bool force = false);
    static void ApplySafeArea(Engine::Rect area);
    static void UnloadStatic();

    static const Engine::Rect& LastSafeArea() { return lastSafeArea; }

private:
    static NotchSaveArea* notchSaveArea;
    static std::vector<Engine::Ref<Engine::RectTransform>> registeredTransforms;
    static Engine::Rect lastSafeArea;
    static Engine::Vector2Int lastScreenSize;
    static bool lastOrientation;
};

IRONPACT_REFLECT(NotchSaveArea, safePanels, conformX, conformY)

}  // namespace Lumaris

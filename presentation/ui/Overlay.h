#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "presentation/ui/IOverlayPanel.h"

namespace Lumaris {

class UIController;
class DummyOverlayPanel;

// The full-screen cover that hides the UI while the game changes state behind it. Its look is the
// first overlay panel among the UI controller's children, or a plain black fade made on the spot.
class Overlay {
public:
    static constexpr const char* TEMP_OVERLAY_NAME = "[TEMP OVERLAY]";

    static void Init(UIController& controller);
    static void Show(float duration, std::function<void()> onCompleted, bool showLoadingAnimation = false);
    // The canvas stays on until the cover is fully out.
    static void Hide(float duration, std::function<void()> onCompleted);
    static void Clear();

    // Null before Init and after Clear.
    static IOverlayPanel* Panel();

private:
    static Engine::Ref<Engine::Component> scenePanel;
    static std::unique_ptr<DummyOverlayPanel> fallbackPanel;
};

}  // namespace Lumaris

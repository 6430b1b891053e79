#include "presentation/ui/OverlayUI.h"

#include "presentation/ui/IOverlayIndicator.h"

namespace Lumaris {

Engine::Ref<Engine::Canvas> OverlayUI::canvas;

void OverlayUI::Initialise() {
    canvas = GetComponent<Engine::Canvas>();
    if (auto* indicator = dynamic_cast<IOverlayIndicator*>(powerIndicator.Get())) {
        indicator->Init();
    }
}

void OverlayUI::ShowOverlay() {
    SetCanvasEnabled(true);
}

void OverlayUI::HideOverlay() {
    SetCanvasEnabled(false);
}

void OverlayUI::SetCanvasEnabled(bool enabled) {
    if (Engine::Canvas* own = canvas.Get()) {
        own->SetEnabled(enabled);
    }
}

}  // namespace Lumaris

#include "presentation/ui/OverlayUI.h"

#include "presentation/ui/IOverlayIndicator.h"
#include "presentation/ui/UIController.h"

namespace Lumaris {

Engine::Ref<Engine::Canvas> OverlayUI::canvas;

void OverlayUI::Initialise() {
    canvas = GetComponent<Engine::Canvas>();
    // Authored inside a page, the overlay would vanish with that page's canvas; it stays up over the
    // others (the upgrade pages show it) only as a canvas of its own beside them.
    if (Engine::Canvas* main = UIController::MainCanvas()) {
        transform()->SetParent(main->transform(), false);
    }
    // A scene path names the indicator's object, whose first component is its rectangle: look for the
    // indicator among all of them.
    const Engine::Component* named = powerIndicator.Get();
    if (!named) {
        return;
    }
    for (Engine::Component* component : named->gameObject()->GetComponents<Engine::Component>()) {
        if (auto* indicator = dynamic_cast<IOverlayIndicator*>(component)) {
            indicator->Init();
            return;
        }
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

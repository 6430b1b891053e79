/*
 * Gives pages their shared canvas handling: CacheComponents finds the canvas once, and enabling or
 * disabling keeps it in step with the displayed flag.
 */
#include "presentation/ui/UIPage.h"

#include "engine/scene/GameObject.h"

namespace Lumaris {

void UIPage::Unload() {
    DisableCanvas();
}

void UIPage::CacheComponents() {
    defaultName = gameObject()->name();
    canvas = GetComponent<Engine::Canvas>();
    graphicRaycaster = GetComponent<Engine::GraphicRaycaster>();
}

void UIPage::EnableCanvas() {
    isPageDisplayed = true;
    SetCanvasEnabled(true);
}

void UIPage::DisableCanvas() {
    isPageDisplayed = false;
    SetCanvasEnabled(false);
}

void UIPage::SetCanvasEnabled(bool enabled) {
    // A page without its own canvas still changes its flag, so showing and hiding it keep working.
    if (Engine::Canvas* own = canvas.Get()) {
        own->SetEnabled(enabled);
    }
}

}  // namespace Lumaris

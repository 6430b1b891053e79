#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"

namespace Lumaris {

// The base of every screen. The page plays its own show and hide animations and reports their end with
// UIController::OnPageOpened and OnPageClosed; the controller switches its canvas and raycaster.
class UIPage : public Engine::Behaviour {
public:
    // One-time set-up, called by UIController::InitPages; the page starts hidden afterwards.
    virtual void Init() = 0;
    virtual void PlayShowAnimation() = 0;
    virtual void PlayHideAnimation() = 0;
    virtual void Unload();

    // Remembers the object's name and the canvas and raycaster on the page's own object.
    void CacheComponents();
    void EnableCanvas();
    void DisableCanvas();

    bool IsPageDisplayed() const { return isPageDisplayed; }
    void SetIsPageDisplayed(bool value) { isPageDisplayed = value; }
    Engine::Canvas* Canvas() const { return canvas.Get(); }
    Engine::GraphicRaycaster* GraphicRaycaster() const { return graphicRaycaster.Get(); }
    const std::string& DefaultName() const { return defaultName; }

protected:
    bool isPageDisplayed = false;
    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::GraphicRaycaster> graphicRaycaster;
    std::string defaultName;

private:
    void SetCanvasEnabled(bool enabled);
};

}  // namespace Lumaris

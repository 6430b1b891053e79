#pragma once

#include "engine/assets/ObjectRefJson.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"

namespace Lumaris {

// An always-on-top canvas holding the coin counter and the general power indicator; the menu pages
// switch it on and the in-game page switches it off.
class OverlayUI : public Engine::Behaviour {
public:
    // The coin counter and the power indicator (a component implementing IOverlayIndicator); either may
    // be absent.
    Engine::Ref<Engine::Component> coinsUI;
    Engine::Ref<Engine::Component> powerIndicator;

    void Initialise();
    static void ShowOverlay();
    static void HideOverlay();

    static Engine::Canvas* Canvas() { return canvas.Get(); }

private:
    static void SetCanvasEnabled(bool enabled);

    static Engine::Ref<Engine::Canvas> canvas;
};

IRONPACT_REFLECT(OverlayUI, coinsUI, powerIndicator)

}  // namespace Lumaris

/*
 * Registers the UI and tween component classes under text names, in one function that has to run
 * before anything looks those names up.
 */
#include "presentation/ui/UITypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "presentation/tween/AnchoredPositionTweenBehavior.h"
#include "presentation/tween/ColorTweenBehavior.h"
#include "presentation/tween/FadeTweenBehavior.h"
#include "presentation/tween/RotateTweenBehavior.h"
#include "presentation/tween/ScaleTweenBehavior.h"
#include "presentation/ui/FadeOverlayPanel.h"
#include "presentation/ui/OverlayUI.h"
#include "presentation/ui/RaycastGraphics.h"
#include "presentation/ui/SlicedFilledImage.h"
#include "presentation/ui/SwapOverlayPanel.h"
#include "presentation/ui/SystemMessage.h"
#include "presentation/ui/UIController.h"
#include "presentation/ui/UIExamplePage.h"
#include "presentation/ui/WorldSpaceButton.h"

namespace Lumaris {

// Each string repeats its class name but is not tied to it: renaming a class leaves the registered
// name as it was until the string is edited too. A new component of this kind needs its own line
// and its header above. UIPage is absent because it is abstract and cannot be created; its
// concrete pages are registered instead, as UIExamplePage is.
void RegisterUITypes() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<UIController>("UIController");
    ComponentRegistry::Register<SystemMessage>("SystemMessage");
    ComponentRegistry::Register<OverlayUI>("OverlayUI");
    ComponentRegistry::Register<FadeOverlayPanel>("FadeOverlayPanel");
    ComponentRegistry::Register<SwapOverlayPanel>("SwapOverlayPanel");
    ComponentRegistry::Register<SlicedFilledImage>("SlicedFilledImage");
    ComponentRegistry::Register<RaycastGraphics>("RaycastGraphics");
    ComponentRegistry::Register<WorldSpaceButton>("WorldSpaceButton");
    ComponentRegistry::Register<UIExamplePage>("UIExamplePage");
    ComponentRegistry::Register<ScaleTweenBehavior>("ScaleTweenBehavior");
    ComponentRegistry::Register<RotateTweenBehavior>("RotateTweenBehavior");
    ComponentRegistry::Register<AnchoredPositionTweenBehavior>("AnchoredPositionTweenBehavior");
    ComponentRegistry::Register<ColorTweenBehavior>("ColorTweenBehavior");
    ComponentRegistry::Register<FadeTweenBehavior>("FadeTweenBehavior");
}

}  // namespace Lumaris

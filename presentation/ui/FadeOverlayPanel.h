/*
 * Declares a cover that fades by alpha and holds one tween handle, so Clear has a single animation
 * to stop. Overlay drives it through IOverlayPanel: Init comes first, SetState(true) precedes
 * Show, and SetState(false) follows once Hide has reported completion.
 */
#pragma once

#include "core/tween/Ease.h"
#include "core/tween/TweenHandle.h"
#include "engine/assets/ObjectRefJson.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "presentation/ui/IOverlayPanel.h"

namespace Lumaris {

// A cover that fades its whole canvas in and out through a canvas group.
class FadeOverlayPanel : public Engine::Behaviour, public IOverlayPanel {
public:
    Ease::Type showEasingType = Ease::Type::Linear;
    Ease::Type hideEasingType = Ease::Type::Linear;
    Engine::Ref<Engine::GameObject> loadingObject;

    void Init() override;
    // Overlay::Clear calls this while it can still reach the panel, before it lets go of its
    // reference.
    void Clear() override { tweenCase.KillActive(); }
    void Show(float duration, std::function<void()> onCompleted) override;
    void Hide(float duration, std::function<void()> onCompleted) override;
    void SetState(bool state) override;
    void SetLoadingState(bool state) override;

    Engine::CanvasGroup* CanvasGroup() const { return canvasGroup.Get(); }

private:
    void FadeTo(float alpha, float duration, Ease::Type easing, std::function<void()> onCompleted);

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Canvas> canvas;
    TweenCaseHandle tweenCase;
};

// The canvas, its group and the tween handle are not reflected, so they have to be set at run
// time.
IRONPACT_REFLECT(FadeOverlayPanel, showEasingType, hideEasingType, loadingObject)

}  // namespace Lumaris

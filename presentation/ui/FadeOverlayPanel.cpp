/*
 * Covers and uncovers the screen by fading a canvas group on the panel's own object. Init must run
 * first to find the canvas and add the group. Show and Hide share FadeTo and differ in end alpha
 * and easing.
 */
#include "presentation/ui/FadeOverlayPanel.h"

#include "presentation/tween/UITweenCases.h"

namespace Lumaris {

void FadeOverlayPanel::Init() {
    canvas = GetComponent<Engine::Canvas>();
    canvasGroup = gameObject()->AddComponent<Engine::CanvasGroup>();
    // Starts transparent, so the panel hides nothing until Show.
    canvasGroup->SetAlpha(0.0f);
}

void FadeOverlayPanel::Show(float duration, std::function<void()> onCompleted) {
    FadeTo(1.0f, duration, showEasingType, std::move(onCompleted));
}

void FadeOverlayPanel::Hide(float duration, std::function<void()> onCompleted) {
    FadeTo(0.0f, duration, hideEasingType, std::move(onCompleted));
}

void FadeOverlayPanel::FadeTo(float alpha, float duration, Ease::Type easing,
                              std::function<void()> onCompleted) {
    // A Hide during a Show takes over from the alpha reached, as no start value is set.
    tweenCase.KillActive();
    tweenCase = UITweenCases::DOFade(canvasGroup.Get(), alpha, duration, 0.0f, true).SetEasing(easing);
    if (onCompleted) {
        tweenCase.OnComplete(std::move(onCompleted));
    }
}

void FadeOverlayPanel::SetState(bool state) {
    if (Engine::Canvas* own = canvas.Get()) {
        own->SetEnabled(state);
    }
}

void FadeOverlayPanel::SetLoadingState(bool state) {
    // The loading object is optional; without one this does nothing.
    if (Engine::GameObject* loading = loadingObject.Get()) {
        loading->SetActive(state);
    }
}

}  // namespace Lumaris

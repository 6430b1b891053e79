/*
 * Replaces page animations with one delayed call that reports the page as opened or closed to
 * UIController after TRANSITION_DURATION.
 */
#include "progression/screens/UISimplePage.h"

#include "core/tween/Tween.h"
#include "presentation/ui/UIController.h"

namespace Lumaris::Ironpact {

void UISimplePage::PlayShowAnimation() {
    // Showing during a pending hide cancels its OnPageClosed, so only the latest request gets
    // reported.
    transitionCall.KillActive();
    transitionCall = Tween::DelayedCall(
        TRANSITION_DURATION, [this] { UIController::OnPageOpened(this); }, true);
}

void UISimplePage::PlayHideAnimation() {
    transitionCall.KillActive();
    transitionCall = Tween::DelayedCall(
        TRANSITION_DURATION, [this] { UIController::OnPageClosed(this); }, true);
}

void UISimplePage::OnDisable() {
    // The pending callback captures this page, so it must not outlast the page's active time.
    transitionCall.KillActive();
}

void UISimplePage::SetLabel(const Engine::Ref<Engine::Text>& label, std::string value) {
    if (label) {
        label->SetText(std::move(value));
    }
}

void UISimplePage::OnClick(const Engine::Ref<Engine::Button>& button, std::function<void()> handler) {
    if (button) {
        button->onClick.Clear();
        button->onClick.Add(std::move(handler));
    }
}

}  // namespace Lumaris::Ironpact

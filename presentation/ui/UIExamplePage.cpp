/*
 * Fades a background image in and out and reports each end to UIController, as every page must for
 * its opening or closing to complete.
 */
#include "presentation/ui/UIExamplePage.h"

#include "presentation/tween/GraphicTweenCases.h"
#include "presentation/ui/UIController.h"

namespace Lumaris {

void UIExamplePage::Init() {
    if (Engine::Image* background = backgroundImage.Get()) {
        // Read before any fade changes it; this is the alpha that showing returns to.
        backgroundAlpha = background->color().a;
    }
    if (Engine::Button* button = closeButton.Get()) {
        button->onClick.Add([] { UIController::HidePage<UIExamplePage>(); });
    }
}

void UIExamplePage::PlayShowAnimation() {
    fadeCase.KillActive();
    Engine::Image* background = backgroundImage.Get();
    if (!background) {
        // With nothing to fade the end is reported at once.
        UIController::OnPageOpened(this);
        return;
    }
    background->SetAlpha(0.0f);
    fadeCase = GraphicTweenCases::DOFade(background, backgroundAlpha, FADE_DURATION).OnComplete([this] {
        UIController::OnPageOpened(this);
    });
}

void UIExamplePage::PlayHideAnimation() {
    fadeCase.KillActive();
    Engine::Image* background = backgroundImage.Get();
    if (!background) {
        // Without this report the page would stay displayed and its close callback would never
        // run.
        UIController::OnPageClosed(this);
        return;
    }
    fadeCase = GraphicTweenCases::DOFade(background, 0.0f, FADE_DURATION).OnComplete([this] {
        UIController::OnPageClosed(this);
    });
}

}  // namespace Lumaris

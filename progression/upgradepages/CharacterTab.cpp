#include "progression/upgradepages/CharacterTab.h"

#include <memory>

#include "core/tween/Ease.h"
#include "core/tween/Tween.h"
#include "presentation/settings/SettingsSounds.h"
#include "presentation/tween/GraphicTweenCases.h"
#include "presentation/ui/UIController.h"
#include "progression/screens/UIMainMenu.h"
#include "progression/upgradepages/TabAnimation.h"
#include "progression/upgradepages/UICharactersPanel.h"

namespace Lumaris::Ironpact {

void CharacterTab::Initialise() {
    button = GetComponent<Engine::Button>();
    canvasGroup = GetComponent<Engine::CanvasGroup>();
    gamepadButton = GetComponent<UIGamepadButton>();
    rectTransform = GetComponent<Engine::RectTransform>();
    characterPanel = UIController::GetPage<UICharactersPanel>();
    if (Engine::RectTransform* rect = rectTransform.Get()) {
        defaultAnchoredPosition = rect->anchoredPosition();
    }
    isActive = true;
    if (Engine::Button* tab = button.Get()) {
        tab->onClick.Remove(this, &CharacterTab::OnButtonClicked);
        tab->onClick.Add(this, &CharacterTab::OnButtonClicked);
    }
}

void CharacterTab::OnDestroy() {
    StopAnimations();
}

void CharacterTab::OnWindowOpened() {
    if (!isActive) {
        return;
    }
    StopAnimations();
    ReturnToPlace();
    SetTabColor(defaultColor);
    const UICharactersPanel* page = characterPanel.Get();
    if (!page || !page->IsAnyActionAvailable()) {
        SetNotificationShown(false);
        return;
    }
    SetNotificationShown(true);
    if (Engine::Image* image = tabImage.Get()) {
        colorTweenCase = GraphicTweenCases::DOColor(image, notificationColor, NOTIFICATION_COLOR_DURATION,
                                                    NOTIFICATION_COLOR_DELAY);
    }
    if (Engine::RectTransform* rect = rectTransform.Get()) {
        auto bobbing = std::make_shared<TabAnimation>(
            rect, defaultAnchoredPosition + Engine::Vector2(0.0f, BOBBING_HEIGHT));
        bobbing->SetDuration(BOBBING_DURATION).SetEasing(Ease::Type::QuadOutIn);
        movementTweenCase = Tween::StartTween(std::move(bobbing));
    }
}

void CharacterTab::OnWindowClosed() {
    StopAnimations();
    ReturnToPlace();
}

void CharacterTab::Disable() {
    isActive = false;
    SetTabColor(disabledColor);
    ReturnToPlace();
    SetNotificationShown(false);
    if (Engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetAlpha(DISABLED_ALPHA);
    }
    StopAnimations();
}

void CharacterTab::Activate() {
    isActive = true;
    if (Engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetAlpha(1.0f);
    }
    OnWindowOpened();
}

void CharacterTab::OnButtonClicked() {
    UIController::HidePage<UIMainMenu>([] { UIController::ShowPage<UICharactersPanel>(); });
    PlayButtonSound();
}

void CharacterTab::StopAnimations() {
    movementTweenCase.KillActive();
    colorTweenCase.KillActive();
}

void CharacterTab::ReturnToPlace() const {
    if (Engine::RectTransform* rect = rectTransform.Get()) {
        rect->SetAnchoredPosition(defaultAnchoredPosition);
    }
}

void CharacterTab::SetNotificationShown(bool shown) const {
    if (Engine::GameObject* notification = notificationObject.Get()) {
        notification->SetActive(shown);
    }
}

void CharacterTab::SetTabColor(const Engine::Color& color) const {
    if (Engine::Image* image = tabImage.Get()) {
        image->SetColor(color);
    }
}

}  // namespace Lumaris::Ironpact

#include "progression/upgradepages/WeaponTab.h"

#include <memory>

#include "core/tween/Tween.h"
#include "presentation/settings/SettingsSounds.h"
#include "presentation/tween/GraphicTweenCases.h"
#include "presentation/ui/UIController.h"
#include "progression/screens/UIMainMenu.h"
#include "progression/upgradepages/TabAnimation.h"
#include "progression/upgradepages/UIWeaponPage.h"

namespace Lumaris::Ironpact {

void WeaponTab::Initialise() {
    button = GetComponent<Engine::Button>();
    canvasGroup = GetComponent<Engine::CanvasGroup>();
    gamepadButton = GetComponent<UIGamepadButton>();
    rectTransform = GetComponent<Engine::RectTransform>();
    weaponPage = UIController::GetPage<UIWeaponPage>();
    if (Engine::RectTransform* rect = rectTransform.Get()) {
        defaultAnchoredPosition = rect->anchoredPosition();
    }
    if (Engine::Button* own = button.Get()) {
        own->onClick.Remove(this, &WeaponTab::OnButtonClicked);
        own->onClick.Add(this, &WeaponTab::OnButtonClicked);
    }
    isActive = true;
}

void WeaponTab::OnWindowOpened() {
    if (!isActive) {
        return;
    }
    StopMovement();
    colorTweenCase.KillActive();
    SetTabColor(defaultColor);
    const UIWeaponPage* page = weaponPage.Get();
    if (!page || !page->IsAnyActionAvailable()) {
        SetNotificationVisible(false);
        return;
    }
    SetNotificationVisible(true);
    colorTweenCase = GraphicTweenCases::DOColor(tabImage.Get(), notificationColor,
                                                NOTIFICATION_COLOR_DURATION, NOTIFICATION_COLOR_DELAY);
    if (Engine::RectTransform* rect = rectTransform.Get()) {
        auto bob =
            std::make_shared<TabAnimation>(rect, defaultAnchoredPosition + Engine::Vector2(0.0f, BOB_HEIGHT));
        bob->SetDuration(BOB_DURATION).SetEasing(Ease::Type::QuadOutIn);
        movementTweenCase = Tween::StartTween(std::move(bob));
    }
}

void WeaponTab::OnWindowClosed() {
    StopMovement();
}

void WeaponTab::Disable() {
    isActive = false;
    colorTweenCase.KillActive();
    SetTabColor(disabledColor);
    StopMovement();
    SetNotificationVisible(false);
    if (Engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetAlpha(DISABLED_ALPHA);
    }
}

void WeaponTab::Activate() {
    isActive = true;
    if (Engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetAlpha(1.0f);
    }
    OnWindowOpened();
}

void WeaponTab::OnButtonClicked() {
    UIController::HidePage<UIMainMenu>([] { UIController::ShowPage<UIWeaponPage>(); });
    PlayButtonSound();
}

void WeaponTab::OnDestroy() {
    movementTweenCase.KillActive();
    colorTweenCase.KillActive();
}

// Back to the remembered place, so a tab stopped mid-bob does not stay raised.
void WeaponTab::StopMovement() {
    movementTweenCase.KillActive();
    if (Engine::RectTransform* rect = rectTransform.Get()) {
        rect->SetAnchoredPosition(defaultAnchoredPosition);
    }
}

void WeaponTab::SetNotificationVisible(bool visible) {
    if (Engine::GameObject* notification = notificationObject.Get()) {
        notification->SetActive(visible);
    }
}

void WeaponTab::SetTabColor(const Engine::Color& color) {
    if (Engine::Image* image = tabImage.Get()) {
        image->SetColor(color);
    }
}

}  // namespace Lumaris::Ironpact

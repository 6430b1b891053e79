/*
 * Drives how a tab rests, signals and dims, leaving the page itself to the subclass hooks.
 * Initialise must run first: it fetches the components, stores the resting position and sets the
 * active flag that OnWindowOpened tests. Each opening clears the old animations, then asks the
 * subclass whether anything can be done and starts the colour and bobbing tweens if so. The two
 * tween handles are the shared state through which closing and disabling stop that work.
 */
#include "progression/upgradepages/UpgradePageTab.h"

#include <memory>

#include "core/tween/Ease.h"
#include "core/tween/Tween.h"
#include "presentation/settings/SettingsSounds.h"
#include "presentation/tween/GraphicTweenCases.h"
#include "progression/upgradepages/TabAnimation.h"

namespace Lumaris::Ironpact {

void UpgradePageTab::Initialise() {
    button = GetComponent<Engine::Button>();
    canvasGroup = GetComponent<Engine::CanvasGroup>();
    gamepadButton = GetComponent<UIGamepadButton>();
    rectTransform = GetComponent<Engine::RectTransform>();
    FindPage();
    // This must be read while the tab is at rest, since every later ReturnToPlace and the bobbing
    // target are measured from it.
    if (Engine::RectTransform* rect = rectTransform.Get()) {
        defaultAnchoredPosition = rect->anchoredPosition();
    }
    isActive = true;
    if (Engine::Button* tab = button.Get()) {
        // Removing before adding leaves one handler when Initialise runs again, so a click does
        // not open the page twice.
        tab->onClick.Remove(this, &UpgradePageTab::OnButtonClicked);
        tab->onClick.Add(this, &UpgradePageTab::OnButtonClicked);
    }
}

void UpgradePageTab::OnDestroy() {
    StopAnimations();
}

void UpgradePageTab::OnWindowOpened() {
    if (!isActive) {
        return;
    }
    // Both handles may be assigned again below, and a tween not killed first would run on with no
    // handle left to stop it.
    StopAnimations();
    ReturnToPlace();
    SetTabColor(defaultColor);
    if (!IsAnyActionAvailable()) {
        SetNotificationShown(false);
        return;
    }
    SetNotificationShown(true);
    if (Engine::Image* image = tabImage.Get()) {
        // The fade waits 0.3 and then takes 0.3, so the full notification colour is reached 0.6
        // after opening.
        colorTweenCase = GraphicTweenCases::DOColor(image, notificationColor, NOTIFICATION_COLOR_DURATION,
                                                    NOTIFICATION_COLOR_DELAY);
    }
    if (Engine::RectTransform* rect = rectTransform.Get()) {
        // With a resting y of 40 the tween aims for y 70, as BOBBING_HEIGHT is 30; x stays as it
        // was.
        auto bobbing = std::make_shared<TabAnimation>(
            rect, defaultAnchoredPosition + Engine::Vector2(0.0f, BOBBING_HEIGHT));
        bobbing->SetDuration(BOBBING_DURATION).SetEasing(Ease::Type::QuadOutIn);
        movementTweenCase = Tween::StartTween(std::move(bobbing));
    }
}

// The colour tween runs on: a tab lifted by a tutorial stops bobbing but still turns gold.
void UpgradePageTab::OnWindowClosed() {
    movementTweenCase.KillActive();
    // Killing the tween can leave the tab part of the way up, so it is put back by hand.
    ReturnToPlace();
}

void UpgradePageTab::Disable() {
    // With the flag cleared, later window openings leave the dimmed look alone until Activate.
    isActive = false;
    SetTabColor(disabledColor);
    ReturnToPlace();
    SetNotificationShown(false);
    if (Engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetAlpha(DISABLED_ALPHA);
    }
    StopAnimations();
}

void UpgradePageTab::Activate() {
    // The flag has to be set before OnWindowOpened, which returns at once for an inactive tab.
    isActive = true;
    if (Engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetAlpha(1.0f);
    }
    OnWindowOpened();
}

void UpgradePageTab::OnButtonClicked() {
    OpenPage();
    PlayButtonSound();
}

// Stops the tweens where they are; position and colour are for the caller to restore.
void UpgradePageTab::StopAnimations() {
    movementTweenCase.KillActive();
    colorTweenCase.KillActive();
}

void UpgradePageTab::ReturnToPlace() const {
    if (Engine::RectTransform* rect = rectTransform.Get()) {
        rect->SetAnchoredPosition(defaultAnchoredPosition);
    }
}

void UpgradePageTab::SetNotificationShown(bool shown) const {
    if (Engine::GameObject* notification = notificationObject.Get()) {
        notification->SetActive(shown);
    }
}

void UpgradePageTab::SetTabColor(const Engine::Color& color) const {
    if (Engine::Image* image = tabImage.Get()) {
        image->SetColor(color);
    }
}

}  // namespace Lumaris::Ironpact

/*
 * Shows short toasts and a loading panel through static calls that act on the one instance held in
 * floatingMessage. Start claims that place and wires up the panels, and OnDestroy gives it up. The
 * two displays exclude each other: opening the loading panel drops the current toast, and new
 * toasts are ignored until it closes. Every toast fade goes through FadeOutToast, so at most one
 * is pending.
 */
#include "presentation/ui/SystemMessage.h"

#include "core/tween/Ease.h"
#include "engine/platform/Debug.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasScaler.h"
#include "presentation/tween/UITweenCases.h"
#include "presentation/ui/UIExtensions.h"
#include "presentation/ui/UIUtils.h"

namespace Lumaris {

// Null until the first Start and again after that instance is destroyed; the static methods check
// it before use.
SystemMessage* SystemMessage::floatingMessage = nullptr;

void SystemMessage::Start() {
    // A later instance returns before any wiring. Its isLoadingActive stays false, so its Update
    // does nothing either.
    if (floatingMessage) {
        return;
    }
    floatingMessage = this;
    if (Engine::CanvasScaler* scaler = GetComponent<Engine::CanvasScaler>()) {
        UIUtils::MatchSize(*scaler);
    }
    if (Engine::RectTransform* panel = messagePanelRectTransform.Get()) {
        // The group lets one alpha fade the whole panel with its text.
        messagePanelCanvasGroup = panel->gameObject()->AddComponent<Engine::CanvasGroup>();
    }
    UIExtensions::AddEvent(messageText.Get(), Engine::EventTriggerType::PointerClick,
                           [this](Engine::PointerEventData&) { OnPanelClicked(); });
    if (Engine::GameObject* loading = loadingPanelObject.Get()) {
        loading->SetActive(false);
    }
    SetToastActive(false);
}

void SystemMessage::Update() {
    if (!isLoadingActive) {
        return;
    }
    if (Engine::RectTransform* icon = loadingIconRectTransform.Get()) {
        // Scaled by the frame time, so the speed does not depend on the frame rate: a frame of
        // 0.02 s turns the icon by 1 degree.
        icon->transform()->Rotate(Engine::Vector3(0.0f, 0.0f, LOADING_ICON_SPEED * Engine::Time::deltaTime));
    }
}

void SystemMessage::OnDestroy() {
    // A passive instance being destroyed must not unhook the active one.
    if (floatingMessage == this) {
        floatingMessage = nullptr;
    }
}

void SystemMessage::SetToastActive(bool active) {
    if (Engine::RectTransform* panel = messagePanelRectTransform.Get()) {
        panel->gameObject()->SetActive(active);
    }
}

void SystemMessage::FadeOutToast(float delay, float duration) {
    // Replaces a fade that is still waiting or running; a tap thus overrides the delayed fade set
    // by ShowMessage.
    animationTweenCase.KillActive();
    animationTweenCase = UITweenCases::DOFade(messagePanelCanvasGroup.Get(), 0.0f, duration, delay, true)
                             .SetEasing(Ease::Type::CircOut)
                             .OnComplete([this] { SetToastActive(false); });
}

// The toast stays fully visible for duration seconds and then fades for 0.5 s, so the default is
// gone after 3 s.
void SystemMessage::ShowMessage(const std::string& message, float duration) {
    if (!floatingMessage) {
        Engine::Debug::Log("[System Message]: " + message);
        Engine::Debug::LogError(
            "[System Message]: ShowMessage() method has called, but module isn't initialized!");
        return;
    }
    SystemMessage& self = *floatingMessage;
    if (self.isLoadingActive) {
        return;
    }
    // An earlier toast's fade would otherwise go on to hide the new message.
    self.animationTweenCase.KillActive();
    if (Engine::Text* text = self.messageText.Get()) {
        text->SetText(message);
    }
    self.SetToastActive(true);
    if (Engine::CanvasGroup* group = self.messagePanelCanvasGroup.Get()) {
        // An interrupted fade may have left the panel partly transparent.
        group->SetAlpha(1.0f);
    }
    self.FadeOutToast(duration, FADE_DURATION);
}

void SystemMessage::OnPanelClicked() {
    FadeOutToast(0.0f, TAP_FADE_DURATION);
}

void SystemMessage::ShowLoadingPanel() {
    // Calls are not counted: a second one while the panel is up does nothing, and a single
    // HideLoadingPanel closes it.
    if (!floatingMessage || floatingMessage->isLoadingActive) {
        return;
    }
    SystemMessage& self = *floatingMessage;
    self.animationTweenCase.KillActive();
    self.SetToastActive(false);
    self.isLoadingActive = true;
    if (Engine::GameObject* loading = self.loadingPanelObject.Get()) {
        loading->SetActive(true);
    }
}

// Works while the panel is hidden too, so the text can be set before it is shown.
void SystemMessage::ChangeLoadingMessage(const std::string& message) {
    if (floatingMessage) {
        if (Engine::Text* text = floatingMessage->loadingStatusText.Get()) {
            text->SetText(message);
        }
    }
}

void SystemMessage::HideLoadingPanel() {
    if (!floatingMessage) {
        return;
    }
    floatingMessage->isLoadingActive = false;
    if (Engine::GameObject* loading = floatingMessage->loadingPanelObject.Get()) {
        loading->SetActive(false);
    }
}

}  // namespace Lumaris

/*
 * Copies its address from the current monetization links in Init, with the subclass's LinkOf
 * choosing which one. The links therefore have to be set before the button wakes.
 */
#include "presentation/settings/SettingsMonetizationLinkButton.h"

#include "engine/platform/Application.h"
#include "engine/ui/EventSystem.h"
#include "presentation/settings/SettingsSounds.h"

namespace Lumaris {

void SettingsMonetizationLinkButton::Init() {
    const MonetizationLinks& links = MonetizationLinks::Current();
    if (links.isActive && !LinkOf(links).empty()) {
        url = LinkOf(links);
    } else {
        gameObject()->SetActive(false);
    }
}

void SettingsMonetizationLinkButton::OnClick() {
    if (url.empty()) {
        return;
    }
    Engine::Application::OpenURL(url);
    PlayButtonSound();
}

void SettingsMonetizationLinkButton::Select() {
    SettingsButtonBase::Select();
    if (Engine::EventSystem* eventSystem = Engine::EventSystem::current(); eventSystem && Button()) {
        eventSystem->SetSelectedGameObject(Button()->gameObject());
    }
}

void SettingsMonetizationLinkButton::Deselect() {
    SettingsButtonBase::Deselect();
    // This clears the selection whichever object holds it, so the old entry has to be deselected
    // before the new one is selected, as MoveSelection does.
    if (Engine::EventSystem* eventSystem = Engine::EventSystem::current()) {
        eventSystem->SetSelectedGameObject(nullptr);
    }
}

}  // namespace Lumaris

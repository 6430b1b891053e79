/*
 * Opens a fixed address on click. Init hides the object when the address is empty, and OnClick
 * does nothing in that case.
 */
#include "presentation/settings/SettingsLinkButton.h"

#include "engine/platform/Application.h"
#include "presentation/settings/SettingsSounds.h"

namespace Lumaris {

void SettingsLinkButton::Init() {
    if (url.empty()) {
        gameObject()->SetActive(false);
    }
}

void SettingsLinkButton::OnClick() {
    if (url.empty()) {
        return;
    }
    Engine::Application::OpenURL(url);
    PlayButtonSound();
}

}  // namespace Lumaris

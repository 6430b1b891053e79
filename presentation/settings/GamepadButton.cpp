/*
 * Passes select, deselect and click on to one settings button, fetching the reference on each call
 * so that an empty one makes the call do nothing.
 */
#include "presentation/settings/GamepadButton.h"

namespace Lumaris {

void GamepadButton::Select() {
    if (SettingsButtonBase* settingsButton = button.Get()) {
        settingsButton->Select();
    }
}

void GamepadButton::Deselect() {
    if (SettingsButtonBase* settingsButton = button.Get()) {
        settingsButton->Deselect();
    }
}

void GamepadButton::OnClick() {
    if (SettingsButtonBase* settingsButton = button.Get()) {
        settingsButton->OnClick();
    }
}

}  // namespace Lumaris

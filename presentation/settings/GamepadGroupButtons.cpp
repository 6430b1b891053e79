/*
 * Keeps one index into a row of settings buttons and moves the highlight along it, one button at a
 * time.
 */
#include "presentation/settings/GamepadGroupButtons.h"

namespace Lumaris {

// Null for an index out of range, as in an empty group, or for an empty reference.
SettingsButtonBase* GamepadGroupButtons::Current() const {
    if (buttonIndex < 0 || buttonIndex >= Count()) {
        return nullptr;
    }
    return buttons[static_cast<std::size_t>(buttonIndex)].Get();
}

void GamepadGroupButtons::Select() {
    buttonIndex = 0;
    if (SettingsButtonBase* button = Current()) {
        button->Select();
    }
}

void GamepadGroupButtons::Deselect() {
    // Comes before the index reset, or the first button would be deselected in place of the
    // highlighted one.
    if (SettingsButtonBase* button = Current()) {
        button->Deselect();
    }
    buttonIndex = 0;
}

void GamepadGroupButtons::OnLeftButtonPressed() {
    MoveTo(buttonIndex - 1);
}

void GamepadGroupButtons::OnRightButtonPressed() {
    MoveTo(buttonIndex + 1);
}

void GamepadGroupButtons::MoveTo(int index) {
    // Stops at the ends without wrapping: left from index 0 asks for -1 and changes nothing.
    if (index < 0 || index >= Count() || index == buttonIndex) {
        return;
    }
    if (SettingsButtonBase* button = Current()) {
        button->Deselect();
    }
    buttonIndex = index;
    if (SettingsButtonBase* button = Current()) {
        button->Select();
    }
}

void GamepadGroupButtons::OnClick() {
    if (SettingsButtonBase* button = Current()) {
        button->OnClick();
    }
}

}  // namespace Lumaris

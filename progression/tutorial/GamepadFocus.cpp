/*
 * Switches focus off or on for a list of gamepad buttons.
 */
#include "progression/tutorial/GamepadFocus.h"

namespace Lumaris::Ironpact {

namespace {

void SetFocus(std::initializer_list<UIGamepadButton*> buttons, bool focus) {
    for (UIGamepadButton* button : buttons) {
        // Callers pass lookups straight in, so an entry is null when its page or tab is missing.
        if (button) {
            button->SetFocus(focus);
        }
    }
}

}  // namespace

void GamepadFocus::Take(std::initializer_list<UIGamepadButton*> buttons) {
    SetFocus(buttons, false);
}

void GamepadFocus::Give(std::initializer_list<UIGamepadButton*> buttons) {
    SetFocus(buttons, true);
}

}  // namespace Lumaris::Ironpact

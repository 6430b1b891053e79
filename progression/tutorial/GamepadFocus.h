#pragma once

#include <initializer_list>

#include "presentation/input/UIGamepadButton.h"

namespace Lumaris::Ironpact {

// Moves gamepad focus for the upgrade tutorials: the glyphs the tutorial does not point at must not
// react to a press while the screen is dimmed. Missing glyphs are skipped.
class GamepadFocus {
public:
    static void Take(std::initializer_list<UIGamepadButton*> buttons);
    static void Give(std::initializer_list<UIGamepadButton*> buttons);
};

}  // namespace Lumaris::Ironpact

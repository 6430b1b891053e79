/*
 * Translates the game's button values to the engine's through a table indexed by the enum's
 * number.
 */
#include "presentation/input/GamepadButtonType.h"

#include <array>

namespace Lumaris {

bool ToGamepadButton(GamepadButtonType type, Engine::GamepadButton& button) {
    using Engine::GamepadButton;
    // The order must follow GamepadButtonType exactly: DLeft is 5 and entry 5 is DPadLeft, RT is
    // 13 and entry 13 is RightTrigger.
    static constexpr std::array<GamepadButton, 16> BUTTONS = {
        GamepadButton::A,
        GamepadButton::B,
        GamepadButton::X,
        GamepadButton::Y,
        GamepadButton::Start,
        GamepadButton::DPadLeft,
        GamepadButton::DPadRight,
        GamepadButton::DPadUp,
        GamepadButton::DPadDown,
        GamepadButton::RightShoulder,
        GamepadButton::LeftShoulder,
        GamepadButton::LeftStick,
        GamepadButton::RightStick,
        GamepadButton::RightTrigger,
        GamepadButton::LeftTrigger,
        GamepadButton::Back,
    };
    const int index = static_cast<int>(type);
    // An enum can hold a number without an enumerator; in that case the caller's button stays
    // untouched.
    if (index < 0 || index >= static_cast<int>(BUTTONS.size())) {
        return false;
    }
    button = BUTTONS[static_cast<std::size_t>(index)];
    return true;
}

}  // namespace Lumaris

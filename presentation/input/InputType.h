#pragma once

namespace Lumaris {

// The kind of control that steers the character.
enum class InputType { Keyboard = 0, UIJoystick = 1, Gamepad = 2 };

}  // namespace Lumaris

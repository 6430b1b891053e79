#pragma once

#include "engine/reflect/EnumValues.h"

namespace Lumaris {

// The kind of control that steers the character.
enum class InputType { Keyboard = 0, UIJoystick = 1, Gamepad = 2 };
IRONPACT_ENUM(InputType, Keyboard, UIJoystick, Gamepad)

}  // namespace Lumaris

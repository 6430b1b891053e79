#pragma once

#include "engine/input/Gamepad.h"
#include "engine/reflect/EnumValues.h"

namespace Lumaris {

// Gamepad buttons as the game names them: A, B, X, Y are the south, east, west and north face buttons.
enum class GamepadButtonType {
    A = 0,
    B = 1,
    X = 2,
    Y = 3,
    Start = 4,
    DLeft = 5,
    DRight = 6,
    DUp = 7,
    DDown = 8,
    RB = 9,
    LB = 10,
    L3 = 11,
    R3 = 12,
    RT = 13,
    LT = 14,
    Select = 15,
};
IRONPACT_ENUM(GamepadButtonType, A, B, X, Y, Start, DLeft, DRight, DUp, DDown, RB, LB, L3, R3, RT, LT, Select)

// The engine's button for a game button; false for a value outside the enumeration.
bool ToGamepadButton(GamepadButtonType type, Engine::GamepadButton& button);

}  // namespace Lumaris

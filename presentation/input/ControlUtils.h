#pragma once

#include "presentation/input/InputType.h"

namespace Lumaris {

class ControlUtils {
public:
    // The kind that automatic selection gives.
    static InputType GetCurrentInputType() { return InputType::UIJoystick; }
};

}  // namespace Lumaris

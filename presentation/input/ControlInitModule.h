#pragma once

#include <string>

#include "core/init/InitModule.h"
#include "engine/assets/RecordRef.h"
#include "engine/reflect/Reflect.h"
#include "presentation/input/GamepadData.h"
#include "presentation/input/InputType.h"

namespace Lumaris {

// Start-up module of the controls: which kind steers the character, and the gamepad glyphs.
class ControlInitModule : public InitModule {
public:
    bool selectAutomatically = true;
    InputType inputType = InputType::Keyboard;  // used when automatic selection is off
    Engine::RecordRef<GamepadData> gamepadData;

    std::string ModuleName() const override { return "Control Manager"; }
    // Starts Control and, for a keyboard or gamepad, adds that control to the start-up object.
    void CreateComponent() override;

    // The joystick's settings matter: automatic selection gives the joystick.
    bool IsJoystickCondition() const { return selectAutomatically || inputType == InputType::UIJoystick; }
    InputType ChosenInputType() const;
};

IRONPACT_REFLECT(ControlInitModule, selectAutomatically, inputType, gamepadData)

}  // namespace Lumaris

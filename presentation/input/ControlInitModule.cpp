/*
 * Settles the control kind and starts Control with it before any device control is made; automatic
 * selection yields UIJoystick, so inputType is then ignored and no device control is created here.
 */
#include "presentation/input/ControlInitModule.h"

#include "core/init/Initializer.h"
#include "presentation/input/Control.h"
#include "presentation/input/ControlUtils.h"

namespace Lumaris {

InputType ControlInitModule::ChosenInputType() const {
    return selectAutomatically ? ControlUtils::GetCurrentInputType() : inputType;
}

void ControlInitModule::CreateComponent() {
    const InputType type = ChosenInputType();
    Control::Init(type, gamepadData.Get(), Initializer::GameObject());
    // The in-game screen's joystick registers itself.
    if (type != InputType::UIJoystick) {
        Control::CreateDeviceControl(type);
    }
}

}  // namespace Lumaris

/*
 * Registers the input types under the names by which data refers to them, in three registries:
 * records, polymorphic module entries and scene components.
 */
#include "presentation/input/ControlTypes.h"

#include "core/init/InitModule.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RecordTypes.h"
#include "engine/reflect/PolymorphicTypes.h"
#include "presentation/input/AttackButtonBehavior.h"
#include "presentation/input/ControlInitModule.h"
#include "presentation/input/GamepadData.h"
#include "presentation/input/Joystick.h"
#include "presentation/input/UIGamepadButton.h"
#include "presentation/input/UITouchHandler.h"

namespace Lumaris {

void RegisterControlTypes() {
    Engine::RecordTypes::Register<GamepadData>("GamepadData");
    // ControlInitModule is registered twice: here as a record with InitModule as its base, and
    // below as a polymorphic entry. The strings are lookup keys, so renaming a class must leave
    // them unchanged.
    Engine::RecordTypes::Register<ControlInitModule, InitModule>("ControlInitModule");
    Engine::PolymorphicTypes<InitModule>::Register<ControlInitModule>("ControlInitModule");
    Engine::ComponentRegistry::Register<Joystick>("Joystick");
    Engine::ComponentRegistry::Register<UIGamepadButton>("UIGamepadButton");
    Engine::ComponentRegistry::Register<AttackButtonBehavior>("AttackButtonBehavior");
    Engine::ComponentRegistry::Register<UITouchHandler>("UITouchHandler");
}

}  // namespace Lumaris

#include "presentation/input/ControlTypes.h"

#include "core/init/InitModule.h"
#include "engine/assets/RecordTypes.h"
#include "engine/reflect/PolymorphicTypes.h"
#include "presentation/input/ControlInitModule.h"
#include "presentation/input/GamepadData.h"

namespace Lumaris {

void RegisterControlTypes() {
    Engine::RecordTypes::Register<GamepadData>("GamepadData");
    Engine::RecordTypes::Register<ControlInitModule, InitModule>("ControlInitModule");
    Engine::PolymorphicTypes<InitModule>::Register<ControlInitModule>("ControlInitModule");
}

}  // namespace Lumaris

/*
 * Registers the haptic types under the names by which assets refer to them.
 */
#include "presentation/haptic/HapticTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RecordTypes.h"
#include "engine/reflect/PolymorphicTypes.h"
#include "presentation/haptic/HapticInitModule.h"
#include "presentation/haptic/HapticTestController.h"

namespace Lumaris {

void RegisterHapticTypes() {
    // The module is registered both as a record and as a kind of InitModule, under the same name
    // in both registries.
    Engine::RecordTypes::Register<HapticInitModule, InitModule>("HapticInitModule");
    Engine::PolymorphicTypes<InitModule>::Register<HapticInitModule>("HapticInitModule");
    Engine::ComponentRegistry::Register<HapticTestController>("HapticTestController");
}

}  // namespace Lumaris

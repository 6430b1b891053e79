/*
 * Registers the start-up types under the names asset files use: two as records, one as a
 * component.
 */
#include "core/init/InitTypes.h"

#include "core/init/Initializer.h"
#include "core/init/InitializerInitModule.h"
#include "core/init/ProjectInitSettings.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RecordTypes.h"

namespace Lumaris {

void RegisterInitTypes() {
    Engine::RecordTypes::Register<ProjectInitSettings>("ProjectInitSettings");
    // InitModule is given as the base type because ProjectInitSettings refers to its modules
    // through it.
    Engine::RecordTypes::Register<InitializerInitModule, InitModule>("InitializerInitModule");
    Engine::ComponentRegistry::Register<Initializer>("Initializer");
}

}  // namespace Lumaris

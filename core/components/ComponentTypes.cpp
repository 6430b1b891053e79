/*
 * Ties the AutoRotate type to the name "AutoRotate" in the engine's component registry.
 */
#include "core/components/ComponentTypes.h"

#include "core/components/AutoRotate.h"
#include "engine/assets/ComponentRegistry.h"

namespace Lumaris {

void RegisterCoreComponentTypes() {
    Engine::ComponentRegistry::Register<AutoRotate>("AutoRotate");
}

}  // namespace Lumaris

/*
 * Makes PoolSceneHolder known to the component registry under its class name.
 */
#include "core/pool/PoolTypes.h"

#include "core/pool/PoolSceneHolder.h"
#include "engine/assets/ComponentRegistry.h"

namespace Lumaris {

void RegisterPoolTypes() {
    Engine::ComponentRegistry::Register<PoolSceneHolder>("PoolSceneHolder");
}

}  // namespace Lumaris

/*
 * Registers the loading screen component under the string that scene data must use for it.
 */
#include "presentation/loading/LoadingTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "presentation/loading/LoadingGraphics.h"

namespace Lumaris {

void RegisterLoadingTypes() {
    Engine::ComponentRegistry::Register<LoadingGraphics>("LoadingGraphics");
}

}  // namespace Lumaris

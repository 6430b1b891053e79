#include "engine/navigation/NavigationComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"

namespace Engine {

// The mesh data stays out of files: the code that owns the surface hands it its data record.
IRONPACT_REFLECT(NavMeshSurface, collectObjects, layerMask, defaultArea, overrideVoxelSize, voxelSize,
                 minRegionArea, buildHeightMesh, agentSettings)

void RegisterNavigationComponents() {
    ComponentRegistry::Register<NavMeshAgent>("NavMeshAgent");
    ComponentRegistry::Register<NavMeshSurface>("NavMeshSurface");
}

}  // namespace Engine

/*
 * Polls the build on tween updates, with the largest float as duration so that the clock does not
 * end the case before the build does.
 */
#include "gameplay/navigation/NavMeshSurfaceTweenCase.h"

#include <limits>

#include "engine/navigation/NavMeshSurface.h"

namespace Lumaris {

NavMeshSurfaceTweenCase::NavMeshSurfaceTweenCase(Engine::NavMeshSurface& navMeshSurface)
    : asyncOperation(navMeshSurface.UpdateNavMesh()) {
    duration = std::numeric_limits<float>::max();
}

void NavMeshSurfaceTweenCase::Invoke(float) {
    if (asyncOperation->isDone()) {
        Complete();
    }
}

}  // namespace Lumaris

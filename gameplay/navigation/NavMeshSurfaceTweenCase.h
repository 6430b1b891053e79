#pragma once

#include <memory>

#include "core/tween/TweenCase.h"
#include "engine/navigation/NavMeshBuildOperation.h"

namespace Engine {
class NavMeshSurface;
}

namespace Lumaris {

// Starts the asynchronous rebuild of a surface's mesh and completes once the rebuild reports done; it
// never ends by time.
class NavMeshSurfaceTweenCase : public TweenCase {
public:
    explicit NavMeshSurfaceTweenCase(Engine::NavMeshSurface& navMeshSurface);

    bool Validate() override { return true; }
    void Invoke(float deltaTime) override;
    void DefaultComplete() override {}

    const std::shared_ptr<Engine::NavMeshBuildOperation>& AsyncOperation() const { return asyncOperation; }

private:
    std::shared_ptr<Engine::NavMeshBuildOperation> asyncOperation;
};

}  // namespace Lumaris

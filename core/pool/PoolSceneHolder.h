#pragma once

#include <memory>
#include <vector>

#include "core/pool/Pool.h"
#include "engine/scene/Component.h"

namespace Lumaris {

// Starts the pools a scene sets up and takes them down with the scene: their objects are destroyed and
// their names freed for the next scene.
class PoolSceneHolder : public Engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;

    std::vector<std::unique_ptr<Pool>> pools;
};

}  // namespace Lumaris

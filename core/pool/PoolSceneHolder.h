#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/pool/Pool.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Component.h"

namespace Lumaris {

// Starts the pools a scene sets up and takes them down with the scene: their objects are destroyed and
// their names freed for the next scene. Its pools exist before the other components of its scene wake.
class PoolSceneHolder : public Engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;
    int ExecutionOrder() const override { return -5; }
    std::string MissingReference() const override;

    // The pools as a scene file gives them; made into `pools` at Awake.
    std::vector<Pool::Settings> poolSettings;
    std::vector<std::unique_ptr<Pool>> pools;
};

IRONPACT_REFLECT_FIELDS(PoolSceneHolder, Engine::Field("pools", &PoolSceneHolder::poolSettings))

}  // namespace Lumaris

#pragma once

#include "engine/scene/Scene.h"

namespace Lumaris {

// The "Models" test scene: the generated humanoid with its blob shadow on a floor, driven by its animator
// controller, hand rig, aim constraint and ragdoll through one scripted life (see ModelsShowcase).
class ModelsTestScene {
public:
    static void Build(Engine::Scene& scene);
};

}  // namespace Lumaris

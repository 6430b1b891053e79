#pragma once

#include "engine/scene/Scene.h"

namespace Lumaris::Ironpact {

// A camera, a light, a ground plane and a lit, slowly rotating cube: what the executable shows until
// the game's own scenes take over.
class EngineTestScene {
public:
    static void Build(Engine::Scene& scene);
};

}  // namespace Lumaris::Ironpact

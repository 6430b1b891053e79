#pragma once

#include "engine/scene/Scene.h"

namespace Lumaris::Ironpact {

// The player's character spawned as a level spawns it, in a walled yard with stand-in enemies: it jumps
// in, walks by scripted keys, stops and kills stand-ins with each of the eight guns (one first stands
// behind a wall), then is hurt until it falls as a ragdoll. Each step is logged as "CombatTest: ...".
class CombatTestScene {
public:
    static void Build(Engine::Scene& scene);
};

}  // namespace Lumaris::Ironpact

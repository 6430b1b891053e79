#pragma once

#include "engine/scene/Scene.h"

namespace Lumaris::Ironpact {

// The "Units" test scene, seen through the game's camera: an enemy with a red bar, an elite with a gold
// one and the player's green bar with its health number, all hurt once after half a second, and two
// enemies off screen (right, upper left) marked by arrows at the edges.
class UnitsTestScene {
public:
    static void Build(Engine::Scene& scene);
};

}  // namespace Lumaris::Ironpact

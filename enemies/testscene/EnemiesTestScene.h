#pragma once

#include "engine/scene/Scene.h"

namespace Lumaris::Ironpact {

// The "EnemiesTest" scene: the ten enemy kinds spawn in turn through the room, a scripted stand-in target
// walks each through its machine's distances and behind cover and the scene then kills it; a line-up of
// every kind, elites, both bosses and one enemy off screen follows. "EnemiesLineUp" shows the line-up only.
class EnemiesTestScene {
public:
    static void Build(Engine::Scene& scene);
    static void BuildLineUp(Engine::Scene& scene);

private:
    static void BuildScene(Engine::Scene& scene, bool lineUpOnly);
};

}  // namespace Lumaris::Ironpact

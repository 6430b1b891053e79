#pragma once

#include "engine/scene/Scene.h"

namespace Lumaris {

// "EffectsTest": world effects, a floating hit text and a coin cloud flying to a coins panel.
class EffectsTestScene {
public:
    static void Build(Engine::Scene& scene);
};

}  // namespace Lumaris

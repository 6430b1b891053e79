#pragma once

#include "engine/scene/Scene.h"

namespace Lumaris::Ironpact {

// The start-up renders at a glance: the whole preview atlas on a dark backdrop (left), and the real
// characters' stages and tinted silhouettes on white tiles and the weapons on their rarity colours (right).
class ModelPreviewsTestScene {
public:
    static void Build(Engine::Scene& scene);
};

}  // namespace Lumaris::Ironpact

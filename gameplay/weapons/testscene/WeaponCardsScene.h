#pragma once

#include "engine/scene/Scene.h"

namespace Lumaris::Ironpact {

// Every weapon card of the real weapon database (icon on its rarity's colour, name, rarity, cards
// collected of those needed) and every character's stage previews and locked silhouette, laid out on one
// screen from the real databases and a save of this run.
class WeaponCardsScene {
public:
    static void Build(Engine::Scene& scene);
};

}  // namespace Lumaris::Ironpact

#pragma once

#include "engine/scene/Scene.h"

namespace Lumaris {

// The ads test page on its own: save, tweens, the system message and monetization start from the game's
// module records, the tasks run behind no loading screen, and a scripted pointer taps the page's buttons.
class AdsTestScene {
public:
    static void Build(Engine::Scene& scene);
};

}  // namespace Lumaris

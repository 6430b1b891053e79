#pragma once

#include "engine/scene/Scene.h"

namespace Lumaris {

// A sample page on the main canvas: a panel with a sliced progress bar, a filled bar, a title with an
// inline sprite, a tint button with its indicator, a close button and a scrolling list.
class UISampleScene {
public:
    static void Build(Engine::Scene& scene);
};

}  // namespace Lumaris

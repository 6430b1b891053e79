#pragma once

#include "engine/scene/Scene.h"

namespace Lumaris {

// A red marker walked by the keyboard control (keys held by a script) on a tiled floor, followed by the
// camera controller. The marker reports its place in the view, so a run can tell it stayed in frame.
class ControlsTestScene {
public:
    static void Build(Engine::Scene& scene);
};

}  // namespace Lumaris

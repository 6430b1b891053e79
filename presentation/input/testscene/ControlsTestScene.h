#pragma once

#include "engine/scene/Scene.h"

namespace Lumaris {

// A red marker walked by the current control on a tiled floor, followed by the camera controller: first by
// the keyboard (keys held by a script), then by the joystick, which a scripted mouse press and drag take
// over. The marker reports its place in the view and the control kind, so a run can tell what moved it
// and that it stayed in frame.
class ControlsTestScene {
public:
    static void Build(Engine::Scene& scene);
};

}  // namespace Lumaris

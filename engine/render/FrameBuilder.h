#pragma once

#include "engine/render/DrawList.h"

namespace Engine {

class Camera;

// Turns the registered cameras, lights, renderers and layers into a frame's draw list.
class FrameBuilder {
public:
    static void Build(FrameDrawList& frame, Vector2Int screenSize);

private:
    static void BuildCameraPass(FrameDrawList& frame, const Camera& camera);
    static void BuildOverlayPass(FrameDrawList& frame);
};

}  // namespace Engine

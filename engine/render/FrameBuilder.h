#pragma once

#include <vector>

#include "engine/render/DrawList.h"

namespace Engine {

class Camera;
class Texture2D;

// Turns the registered cameras, lights, renderers and layers into a frame's draw list. Cameras that draw
// into a render texture come last in the building (only once the screen's passes showed the texture)
// and first in the list, so the texture is drawn before it is sampled.
class FrameBuilder {
public:
    static void Build(FrameDrawList& frame, Vector2Int screenSize);
    // A list of just these cameras' passes, drawn whether or not anything samples their textures.
    static void BuildCameras(FrameDrawList& frame, const std::vector<const Camera*>& cameras,
                             Vector2Int screenSize);
    // Frames built so far: renderers note the number of the last frame that saw them.
    static std::uint64_t framesBuilt() { return framesBuilt_; }

private:
    static void BuildCameraPass(FrameDrawList& frame, const Camera& camera);
    static void BuildOverlayPass(FrameDrawList& frame);
    static void BuildTargetPasses(FrameDrawList& frame, const std::vector<const Camera*>& cameras);
    static bool IsSampled(const FrameDrawList& frame, const Texture2D* texture);

    static inline std::uint64_t framesBuilt_ = 0;
};

}  // namespace Engine

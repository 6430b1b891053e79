#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"

namespace Lumaris {

// Screen helpers: the tablet rule, canvas matching and the display's size.
class UIUtils {
public:
    // Wider than 9:16 portrait (width over height above 0.5625, strictly).
    static bool IsWideScreen(const Engine::Camera& camera);
    // Matches the height on wide screens and the width otherwise.
    static void MatchSize(Engine::CanvasScaler& canvasScaler);
    static float GetDeviceDiagonalSizeInInches();
};

}  // namespace Lumaris

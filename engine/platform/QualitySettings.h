#pragma once

namespace Engine {

// Rendering settings the game may change at run time. The window applies vSyncCount to its swap
// interval.
class QualitySettings {
public:
    // 0: frames are not tied to the display's refresh (Application::targetFrameRate paces them);
    // 1: one frame per refresh.
    static int vSyncCount();
    static void SetVSyncCount(int count);
    // Whether the display really waits for its refresh: a driver or virtual display may refuse vsync,
    // and then the frame limiter has to pace the frames instead.
    static bool vSyncInEffect();
    static void SetVSyncInEffect(bool inEffect);
};

}  // namespace Engine

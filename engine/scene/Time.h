#pragma once

#include <cstdint>
#include <functional>

namespace Engine {

// The clock of the frame loop. Values are updated by the Runtime at the start of every frame and
// around each fixed step.
class Time {
public:
    static float deltaTime;          // scaled frame time (fixed step time inside FixedUpdate)
    static float unscaledDeltaTime;  // frame time, ignoring the time scale
    static float fixedDeltaTime;     // scaled fixed step, 0.02 s by default
    static float fixedUnscaledDeltaTime;
    static float timeScale;
    static double time;  // scaled time since start-up
    static double unscaledTime;
    static double fixedTime;
    static double timeSinceLevelLoad;
    static std::int64_t frameCount;
    static bool inFixedTimeStep;
    static float maximumDeltaTime;  // frame time is clamped to this before fixed steps are taken

    // Seconds of real time since start-up, from the injected clock.
    static double realtimeSinceStartup();
    // Replaces the real clock (tests inject a fake one). Null restores the steady clock.
    static void SetClock(std::function<double()> clock);
    static void Reset();
};

}  // namespace Engine

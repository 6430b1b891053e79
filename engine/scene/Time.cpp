/*
 * Holds the values of the frame clock and the replaceable source of real time.
 * realtimeSinceStartup calls the function stored in ClockFunction, which is the steady clock
 * unless SetClock has put another in its place.
 */
#include "engine/scene/Time.h"

#include <chrono>

namespace Engine {
namespace {

double SteadySeconds() {
    using Clock = std::chrono::steady_clock;
    // Set on the first call, so seconds are counted from the first reading, which is about 0.
    static const Clock::time_point start = Clock::now();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

std::function<double()>& ClockFunction() {
    static std::function<double()> clock = SteadySeconds;
    return clock;
}

}  // namespace

float Time::deltaTime = 0.0f;
float Time::unscaledDeltaTime = 0.0f;
float Time::fixedDeltaTime = 0.02f;
float Time::fixedUnscaledDeltaTime = 0.02f;
float Time::timeScale = 1.0f;
double Time::time = 0.0;
double Time::unscaledTime = 0.0;
double Time::fixedTime = 0.0;
double Time::timeSinceLevelLoad = 0.0;
std::int64_t Time::frameCount = 0;
bool Time::inFixedTimeStep = false;
float Time::maximumDeltaTime = 1.0f / 3.0f;

double Time::realtimeSinceStartup() {
    return ClockFunction()();
}

void Time::SetClock(std::function<double()> clock) {
    ClockFunction() = clock ? std::move(clock) : std::function<double()>(SteadySeconds);
}

// Restores the same values as the definitions above, but leaves a clock set by SetClock in place.
void Time::Reset() {
    deltaTime = unscaledDeltaTime = 0.0f;
    fixedDeltaTime = fixedUnscaledDeltaTime = 0.02f;
    timeScale = 1.0f;
    time = unscaledTime = fixedTime = timeSinceLevelLoad = 0.0;
    frameCount = 0;
    inFixedTimeStep = false;
    maximumDeltaTime = 1.0f / 3.0f;
}

}  // namespace Engine

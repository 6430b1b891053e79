/*
 * Paces the frame loop by sleeping until a planned time that moves on by one frame period per
 * call.
 */
#include "engine/platform/FrameLimiter.h"

#include <chrono>
#include <thread>

#include "engine/platform/Application.h"
#include "engine/platform/QualitySettings.h"

namespace Engine {

FrameLimiter::FrameLimiter()
    : FrameLimiter(
          [] {
              const auto now = std::chrono::steady_clock::now().time_since_epoch();
              return std::chrono::duration<double>(now).count();
          },
          [](double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }) {}

FrameLimiter::FrameLimiter(Clock clock, Sleep sleep) : clock_(std::move(clock)), sleep_(std::move(sleep)) {}

void FrameLimiter::Wait() {
    const int rate = Application::targetFrameRate();
    if (QualitySettings::vSyncInEffect() || rate <= 0) {
        // A negative time means no cadence, so the next limited call starts a new one.
        nextFrameTime_ = -1.0;
        return;
    }
    const double period = 1.0 / rate;
    const double now = clock_();
    // At rate 50, a first call at 10.00 plans 10.02. A call at 10.015 sleeps 0.005 and plans
    // 10.04; one at 10.045 does not sleep and plans 10.06, winning the delay back; one at 10.09 is
    // past 10.08 and restarts from there.
    if (nextFrameTime_ < 0.0 || now >= nextFrameTime_ + period) {
        nextFrameTime_ = now;
    } else if (now < nextFrameTime_) {
        sleep_(nextFrameTime_ - now);
    }
    nextFrameTime_ += period;
}

}  // namespace Engine

#pragma once

#include <functional>

namespace Engine {

// Holds the frame loop to Application::targetFrameRate when vertical sync does not pace it.
class FrameLimiter {
public:
    using Clock = std::function<double()>;      // seconds, monotonic
    using Sleep = std::function<void(double)>;  // seconds

    FrameLimiter();  // the steady clock and a real sleep
    FrameLimiter(Clock clock, Sleep sleep);

    // Call once per frame, after it was presented: sleeps until the frame's slot is over. A loop that
    // fell a whole frame behind starts a new cadence instead of rushing to catch up.
    void Wait();

private:
    Clock clock_;
    Sleep sleep_;
    double nextFrameTime_ = -1.0;
};

}  // namespace Engine

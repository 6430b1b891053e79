#pragma once

#include <cstdint>

#include "engine/platform/Debug.h"

namespace Engine {

// A deterministic world for tests: a fake real-time clock that advances by a fixed frame delta, a
// seeded shared random source and a log capture. Everything the runtime holds is torn down on exit.
class TestWorld {
public:
    explicit TestWorld(float frameDelta = 1.0f / 60.0f, std::uint32_t seed = 1);
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    void Step(int frames = 1);
    // Steps whole frames until at least `seconds` of fake real time have passed.
    void StepSeconds(double seconds);
    // Moves the fake real-time clock without running a frame.
    void AdvanceClock(double seconds) { now_ += seconds; }

    double Now() const { return now_; }
    float FrameDelta() const { return frameDelta_; }
    LogCapture& Log() { return log_; }

private:
    float frameDelta_;
    double now_ = 0.0;
    LogCapture log_;
};

}  // namespace Engine

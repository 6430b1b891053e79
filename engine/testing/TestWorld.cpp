/*
 * Resets the runtime, seeds the random source and makes Time read now_. The clock callback
 * captures this world, so the destructor has to take it out again.
 */
#include "engine/testing/TestWorld.h"

#include "engine/math/Random.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Time.h"

namespace Engine {

TestWorld::TestWorld(float frameDelta, std::uint32_t seed) : frameDelta_(frameDelta) {
    Runtime::Shutdown();
    Random::InitState(seed);
    Time::SetClock([this] { return now_; });
    Debug::SetConsoleEnabled(false);
}

TestWorld::~TestWorld() {
    Runtime::Shutdown();
    Time::SetClock(nullptr);
    Debug::SetConsoleEnabled(true);
}

void TestWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        now_ += frameDelta_;
        Runtime::Step(frameDelta_);
    }
}

void TestWorld::StepSeconds(double seconds) {
    // Without the small margin, a sum that rounds just below the target would cost one more whole
    // frame.
    const double end = now_ + seconds - 1e-9;
    while (now_ < end) {
        Step();
    }
}

}  // namespace Engine

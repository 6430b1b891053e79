#pragma once

#include <functional>

namespace Engine {

// The thread outside services answer on, as their real counterparts do from their own threads. One
// thread runs the posted work in order; it is joined when the process ends, so no answer outlives it.
class SdkWorker {
public:
    static void Post(std::function<void()> work);
    // Blocks until everything posted so far has run (tests use it to make worker answers deterministic).
    static void WaitIdle();
};

}  // namespace Engine

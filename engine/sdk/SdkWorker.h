#pragma once

#include <functional>

namespace Engine {

// The thread outside services answer on, as their real counterparts do from their own threads. One
// thread runs the posted work in order. At exit it finishes the answer it is running and drops the rest,
// then is joined, so no answer outlives the process's services.
class SdkWorker {
public:
    static void Post(std::function<void()> work);
    // Blocks until everything posted so far has run (tests use it to make worker answers deterministic).
    static void WaitIdle();
};

}  // namespace Engine

#pragma once

#include <functional>
#include <vector>

namespace Engine {

// Progress of a background operation (scene loads, navigation builds). Routines can co_await it.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // While false, an operation that can be held stops at progress 0.9.
    bool allowSceneActivation = true;

    // Runs once when the operation is done (at once when it already is).
    void OnCompleted(std::function<void(AsyncOperation&)> callback);

    void SetProgress(float progress) { progress_ = progress; }
    void Complete();

private:
    float progress_ = 0.0f;
    bool done_ = false;
    std::vector<std::function<void(AsyncOperation&)>> completed_;
};

}  // namespace Engine

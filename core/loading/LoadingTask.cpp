/*
 * Drives a task from activation to its single completion, whether the work ends at once, later or
 * by throwing.
 */
#include "core/loading/LoadingTask.h"

#include <exception>

#include "engine/platform/Debug.h"

namespace Lumaris {

void LoadingTask::Activate() {
    // Set before the work starts, so the loading loop does not activate a pending task again.
    isActive_ = true;
    try {
        OnTaskActivated();
    } catch (const std::exception& error) {
        Engine::Debug::LogError(Engine::Format("[Loading]: Loading task failed: {0}", error.what()));
        CompleteTask(CompleteStatus::Failed);
    } catch (...) {
        CompleteTask(CompleteStatus::Failed);
    }
}

void LoadingTask::CompleteTask(CompleteStatus status) {
    // The first status wins: a task that completes and then throws keeps its original result.
    if (isFinished_) {
        return;
    }
    // Status and flag are stored before listeners run, so they see a finished task.
    status_ = status;
    isFinished_ = true;
    OnTaskCompleted.Invoke(status);
}

}  // namespace Lumaris

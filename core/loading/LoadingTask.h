#pragma once

#include "core/loading/CompleteStatus.h"
#include "engine/scene/Event.h"

namespace Lumaris {

// One step of the loading sequence (a consent form, a permission request...). It finishes exactly once.
class LoadingTask {
public:
    virtual ~LoadingTask() = default;

    bool IsActive() const { return isActive_; }
    bool IsFinished() const { return isFinished_; }
    CompleteStatus Status() const { return status_; }

    Engine::Event<CompleteStatus> OnTaskCompleted;

    // Starts the task; a task whose work throws ends as failed.
    void Activate();
    // Finishes the task with this status; later calls do nothing.
    void CompleteTask(CompleteStatus status);

protected:
    virtual void OnTaskActivated() = 0;

private:
    bool isActive_ = false;
    bool isFinished_ = false;
    CompleteStatus status_ = CompleteStatus::Skipped;
};

}  // namespace Lumaris

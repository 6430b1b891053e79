#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Lumaris {

// The one thread that writes save files. Writes run one at a time, in the order they were handed over,
// whether on the thread or on the caller's (RunNow), so two writes of a file never overlap.
class SaveWriter {
public:
    using Task = std::function<void()>;

    static SaveWriter& Instance();

    // Queues a task for the writer thread and returns at once.
    void Post(Task task);
    // Runs a task on the calling thread once every queued task has finished.
    void RunNow(const Task& task);
    // Returns once every queued task has finished.
    void WaitIdle();
    // Finishes every queued task and ends the thread (a later Post starts it again).
    void Stop();

private:
    SaveWriter() = default;
    void Loop();
    static void Execute(const Task& task);
    bool Idle() const { return pending_.empty() && !running_; }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Task> pending_;
    bool running_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace Lumaris

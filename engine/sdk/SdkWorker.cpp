/*
 * Runs posted work one item at a time on a single background thread, which the first call to
 * either SdkWorker function starts. Post queues under the mutex and wakes the thread, Run takes
 * items from the front, and WaitIdle sleeps until the queue is empty and no item is running.
 */
#include "engine/sdk/SdkWorker.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Engine {
namespace {

// Work runs with the mutex released, so an item may itself call Post. It must not call WaitIdle,
// because running_ stays true until that item returns.
class WorkerThread {
public:
    WorkerThread() : thread_([this] { Run(); }) {}
    ~WorkerThread() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

    void Post(std::function<void()> work) {
        {
            std::lock_guard lock(mutex_);
            queue_.push_back(std::move(work));
        }
        wake_.notify_all();
    }

    void WaitIdle() {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return queue_.empty() && !running_; });
    }

private:
    void Run() {
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) {
                return;  // the process is ending: answers still queued would reach torn-down services
            }
            std::function<void()> work = std::move(queue_.front());
            queue_.pop_front();
            running_ = true;
            lock.unlock();
            work();
            lock.lock();
            running_ = false;
            idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> queue_;
    bool running_ = false;
    bool stopping_ = false;
    // Declared last so that the mutex, queue and flags exist before Run starts using them.
    std::thread thread_;
};

WorkerThread& Worker() {
    static WorkerThread worker;
    return worker;
}

}  // namespace

void SdkWorker::Post(std::function<void()> work) {
    Worker().Post(std::move(work));
}

void SdkWorker::WaitIdle() {
    Worker().WaitIdle();
}

}  // namespace Engine

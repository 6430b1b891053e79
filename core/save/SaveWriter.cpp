#include "core/save/SaveWriter.h"

#include <exception>

#include "engine/platform/Debug.h"

namespace Lumaris {

SaveWriter& SaveWriter::Instance() {
    // Never destroyed, so no write depends on which static goes first at exit; the app stops it
    // explicitly (Stop) while everything a write uses is still there.
    static SaveWriter* writer = new SaveWriter;
    return *writer;
}

void SaveWriter::Post(Task task) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(task));
    if (!thread_.joinable()) {
        thread_ = std::thread([this] { Loop(); });
    }
    changed_.notify_all();
}

void SaveWriter::RunNow(const Task& task) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return Idle(); });
    running_ = true;
    lock.unlock();
    Execute(task);
    lock.lock();
    running_ = false;
    changed_.notify_all();
}

void SaveWriter::WaitIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return Idle(); });
}

void SaveWriter::Stop() {
    std::unique_lock lock(mutex_);
    if (!thread_.joinable()) {
        return;
    }
    stopping_ = true;
    changed_.notify_all();
    lock.unlock();
    thread_.join();
    lock.lock();
    thread_ = std::thread();
    stopping_ = false;
}

void SaveWriter::Loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return (!pending_.empty() && !running_) || (stopping_ && Idle()); });
        if (pending_.empty()) {
            return;
        }
        Task task = std::move(pending_.front());
        pending_.pop_front();
        running_ = true;
        lock.unlock();
        Execute(task);
        lock.lock();
        running_ = false;
        changed_.notify_all();
    }
}

// A failing write must never end the process: whatever escapes a task is logged.
void SaveWriter::Execute(const Task& task) {
    try {
        task();
    } catch (const std::exception& error) {
        Engine::Debug::LogError(Engine::Format("[Save Controller]: Save write failed: {0}", error.what()));
    } catch (...) {
        Engine::Debug::LogError("[Save Controller]: Save write failed");
    }
}

}  // namespace Lumaris

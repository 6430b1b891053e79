/*
 * Runs queued builds one at a time on a detached thread, with the queue and its flags guarded by
 * one mutex. Callers share each job with the thread and learn through its done flag that the
 * result may be read.
 */
#include "engine/navigation/NavMeshBuildWorker.h"

namespace Engine {

NavMeshBuildWorker& NavMeshBuildWorker::Get() {
    // Never destroyed: the thread may be inside a build while statics go at exit.
    static NavMeshBuildWorker* worker = new NavMeshBuildWorker();
    return *worker;
}

NavMeshBuildWorker::NavMeshBuildWorker() : thread_([this] { Run(); }) {
    thread_.detach();
}

void NavMeshBuildWorker::Queue(std::shared_ptr<Job> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

// Jobs queued while the worker is held keep this blocked until Release is called.
void NavMeshBuildWorker::WaitUntilIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void NavMeshBuildWorker::Hold() {
    std::lock_guard lock(mutex_);
    held_ = true;
}

void NavMeshBuildWorker::Release() {
    {
        std::lock_guard lock(mutex_);
        held_ = false;
    }
    wake_.notify_one();
}

void NavMeshBuildWorker::Run() {
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return !jobs_.empty() && !held_; });
            job = std::move(jobs_.front());
            jobs_.pop_front();
            // Set under the same lock as the pop, so WaitUntilIdle cannot see an empty queue while
            // a job is in flight.
            busy_ = true;
        }
        if (!job->stale.load()) {
            job->result = RecastBuild::Run(job->geometry, job->settings);
        }
        // Stored after the result and before busy_ is cleared: whoever sees done can read the
        // result, and after WaitUntilIdle finished jobs have it set. Skipped jobs are marked done
        // too.
        job->done.store(true);
        {
            std::lock_guard lock(mutex_);
            busy_ = false;
        }
        idle_.notify_all();
    }
}

}  // namespace Engine

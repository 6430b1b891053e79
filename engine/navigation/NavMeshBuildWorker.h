#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/navigation/RecastBuild.h"

namespace Engine {

// The one background thread that runs Recast builds, in the order they were queued. A job marked stale
// before it starts is skipped. Results are read on the main thread once `done` is set.
class NavMeshBuildWorker {
public:
    struct Job {
        NavMeshGeometry geometry;
        NavMeshBuildSettings settings;
        std::atomic<bool> stale{false};
        std::atomic<bool> done{false};
        RecastBuild::Result result;  // written by the worker before `done`
    };

    static NavMeshBuildWorker& Get();
    NavMeshBuildWorker(const NavMeshBuildWorker&) = delete;
    NavMeshBuildWorker& operator=(const NavMeshBuildWorker&) = delete;

    void Queue(std::shared_ptr<Job> job);
    // Blocks until every queued job has finished (loading screens, tests).
    void WaitUntilIdle();
    // While held, queued jobs wait and the one running finishes: tests that need a build still pending.
    void Hold();
    void Release();

private:
    NavMeshBuildWorker();
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::shared_ptr<Job>> jobs_;
    bool busy_ = false;
    bool held_ = false;
    std::thread thread_;
};

}  // namespace Engine

#include "engine/render/GpuResources.h"

#include <mutex>
#include <utility>

namespace Engine {

namespace {
struct Queue {
    std::mutex mutex;
    std::vector<GpuResources::Entry> entries;
    bool tracking = false;
};
Queue& ReleaseQueue() {
    static Queue* queue = new Queue;  // never destroyed: resources may die during static destruction
    return *queue;
}
}  // namespace

void GpuResources::SetTracking(bool tracking) {
    Queue& queue = ReleaseQueue();
    std::lock_guard lock(queue.mutex);
    queue.tracking = tracking;
    queue.entries.clear();
}

void GpuResources::Released(Kind kind, std::uint64_t id) {
    Queue& queue = ReleaseQueue();
    std::lock_guard lock(queue.mutex);
    if (queue.tracking) {
        queue.entries.push_back({kind, id});
    }
}

std::vector<GpuResources::Entry> GpuResources::TakeReleased() {
    Queue& queue = ReleaseQueue();
    std::lock_guard lock(queue.mutex);
    return std::exchange(queue.entries, {});
}

}  // namespace Engine

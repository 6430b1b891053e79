#pragma once

#include <string>

#include "engine/scene/AsyncOperation.h"

namespace Engine {

// A navigation surface's asynchronous rebuild. It is done when the new mesh is in place, or when a newer
// rebuild or a reset of the surface made its result stale (then `discarded` is set and the mesh is left
// as it was).
class NavMeshBuildOperation : public AsyncOperation {
public:
    bool discarded() const { return discarded_; }
    bool succeeded() const { return isDone() && !discarded_ && error_.empty(); }
    const std::string& error() const { return error_; }

    void Discard() {
        discarded_ = true;
        Complete();
    }
    void Fail(std::string error) {
        error_ = std::move(error);
        Complete();
    }

private:
    bool discarded_ = false;
    std::string error_;
};

}  // namespace Engine

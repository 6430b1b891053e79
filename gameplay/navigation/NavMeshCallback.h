#pragma once

#include <functional>

#include "gameplay/navigation/INavMeshAgent.h"

namespace Lumaris {

// Lets plain code wait for the navigation mesh.
class NavMeshCallback : public INavMeshAgent {
public:
    explicit NavMeshCallback(std::function<void()> callback) : onNavMeshInitialised(std::move(callback)) {}

    void OnNavMeshUpdated() override {
        if (onNavMeshInitialised) {
            onNavMeshInitialised();
        }
    }

private:
    std::function<void()> onNavMeshInitialised;
};

}  // namespace Lumaris

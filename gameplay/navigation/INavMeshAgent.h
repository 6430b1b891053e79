#pragma once

namespace Lumaris {

// Something that waits for the room's navigation mesh.
class INavMeshAgent {
public:
    virtual ~INavMeshAgent() = default;
    virtual void OnNavMeshUpdated() = 0;
};

}  // namespace Lumaris

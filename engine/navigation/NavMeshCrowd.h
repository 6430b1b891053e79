#pragma once

#include <memory>
#include <vector>

#include "engine/math/Types.h"

class dtCrowd;
class dtNavMesh;
struct dtCrowdAgentParams;

namespace Engine {

class NavMeshAgent;

// The Detour crowd behind every enabled NavMeshAgent, bound to the active navigation mesh. When the mesh
// is rebuilt the crowd is made anew and every agent is placed again where it stands, keeping its
// destination. Stepped once per frame, after Update.
class NavMeshCrowd {
public:
    static constexpr int kMaxAgents = 256;
    // Agents wider than this are treated as this wide by the avoidance.
    static constexpr float kMaxAgentRadius = 2.0f;

    static NavMeshCrowd& Get();
    NavMeshCrowd(const NavMeshCrowd&) = delete;
    NavMeshCrowd& operator=(const NavMeshCrowd&) = delete;

    // Follows the active mesh: a new or rebuilt mesh makes the crowd anew.
    void Refresh();
    void Add(NavMeshAgent& agent);
    void Remove(NavMeshAgent& agent);
    void Step(float deltaTime);

    bool RequestTarget(NavMeshAgent& agent, const Vector3& target);
    void Stop(NavMeshAgent& agent);
    bool Place(NavMeshAgent& agent, const Vector3& position);
    bool IsWalking(const NavMeshAgent& agent) const;
    float RemainingDistance(const NavMeshAgent& agent) const;

private:
    NavMeshCrowd();
    void Join(NavMeshAgent& agent);
    void Leave(NavMeshAgent& agent);
    dtCrowdAgentParams ParamsOf(const NavMeshAgent& agent) const;
    bool Nearest(const Vector3& point, Vector3& nearest) const;
    void FollowMovedTransforms();
    void PlaceTransforms(float deltaTime);
    void UpdateHook();

    std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd_;
    std::shared_ptr<dtNavMesh> mesh_;
    int meshVersion_ = -1;
    const void* meshData_ = nullptr;
    std::vector<NavMeshAgent*> agents_;
    int hookId_ = 0;
};

}  // namespace Engine

/*
 * Binds the registered agents to one Detour crowd over the active mesh and copies its movement
 * back to their transforms. Refresh rebuilds the crowd when the mesh data or its version changes,
 * and Join and Leave keep each agent's crowdIndex_ in step with its Detour slot, -1 meaning that
 * it has none. Each Step refreshes, takes in transforms moved by code, passes on the agents'
 * settings, advances the simulation and then writes positions, facing and arrival. An agent
 * without a slot stays in agents_, so a later mesh can take it up again.
 */
#include "engine/navigation/NavMeshCrowd.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

// A transform farther than this from where the crowd put it was moved by code.
constexpr float kMovedByCode = 1e-3f;
// Closer than this to the destination counts as there when no stopping distance is set.
constexpr float kArrival = 0.01f;
// Slower than this the agent keeps its facing.
constexpr float kTurningSpeed = 0.1f;

Vector3 ToVector(const float* v) {
    return {v[0], v[1], v[2]};
}

// Measured from +z toward +x: direction (0, 0, 1) gives 0 degrees and (1, 0, 0) gives 90.
float YawOf(const Vector3& direction) {
    return glm::degrees(std::atan2(direction.x, direction.z));
}

}  // namespace

NavMeshCrowd& NavMeshCrowd::Get() {
    // Never destroyed: agents may still leave the crowd while other statics go at exit.
    static NavMeshCrowd* crowd = new NavMeshCrowd();
    return *crowd;
}

NavMeshCrowd::NavMeshCrowd() : crowd_(nullptr, dtFreeCrowd) {}

// Keeps the per-frame hook registered only while there are agents; hookId_ 0 stands for no hook.
void NavMeshCrowd::UpdateHook() {
    if (agents_.empty() && hookId_ != 0) {
        Runtime::RemoveHook(hookId_);
        hookId_ = 0;
    } else if (!agents_.empty() && hookId_ == 0) {
        hookId_ = Runtime::AddHook(
            FramePhase::AfterUpdate, [this] { Step(Time::deltaTime); }, -100);
    }
}

void NavMeshCrowd::Add(NavMeshAgent& agent) {
    if (std::find(agents_.begin(), agents_.end(), &agent) != agents_.end()) {
        return;
    }
    agents_.push_back(&agent);
    UpdateHook();
    // Refresh joins the new agent itself if it has to rebuild the crowd; Join then returns early
    // because the index is already set.
    Refresh();
    Join(agent);
}

void NavMeshCrowd::Remove(NavMeshAgent& agent) {
    Leave(agent);
    std::erase(agents_, &agent);
    UpdateHook();
}

void NavMeshCrowd::Refresh() {
    NavMeshData* data = NavMesh::ActiveData();
    // The pointer tells one data object from another, and the version reveals a rebuild inside the
    // same object.
    if (data == meshData_ && (!data || data->version() == meshVersion_)) {
        return;
    }
    // Old indices mean nothing in a new crowd, and Join skips agents whose index is not negative,
    // so they are cleared first.
    for (NavMeshAgent* agent : agents_) {
        agent->crowdIndex_ = -1;
    }
    // The crowd works on the mesh, so it is freed before the reference that keeps the mesh alive.
    crowd_.reset();
    mesh_.reset();
    meshData_ = data;
    meshVersion_ = data ? data->version() : -1;
    if (!data) {
        return;
    }
    mesh_ = data->sharedMesh();
    crowd_.reset(dtAllocCrowd());
    if (!crowd_ || !crowd_->init(kMaxAgents, kMaxAgentRadius, mesh_.get())) {
        // The data and version stay recorded, so no new attempt is made until the mesh changes.
        crowd_.reset();
        return;
    }
    for (NavMeshAgent* agent : agents_) {
        Join(*agent);
    }
}

dtCrowdAgentParams NavMeshCrowd::ParamsOf(const NavMeshAgent& agent) const {
    dtCrowdAgentParams params;
    std::memset(&params, 0, sizeof params);
    // Detour gets values within its limits whatever the fields hold: a radius of 3 becomes 2. The
    // ranges below scale with the clamped radius, so 0.5 gives a collision range of 6 and an
    // optimization range of 15.
    params.radius = std::clamp(agent.radius, 0.01f, kMaxAgentRadius);
    params.height = std::max(agent.height, 0.01f);
    params.maxAcceleration = std::max(agent.acceleration, 0.0f);
    params.maxSpeed = std::max(agent.speed, 0.0f);
    params.collisionQueryRange = params.radius * 12.0f;
    params.pathOptimizationRange = params.radius * 30.0f;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                         DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    params.separationWeight = 2.0f;
    return params;
}

bool NavMeshCrowd::Nearest(const Vector3& point, Vector3& nearest) const {
    if (!crowd_) {
        return false;
    }
    dtPolyRef ref = 0;
    float found[3];
    const dtNavMeshQuery* query = crowd_->getNavMeshQuery();
    if (dtStatusFailed(query->findNearestPoly(&point.x, crowd_->getQueryHalfExtents(), crowd_->getFilter(0),
                                              &ref, found)) ||
        ref == 0) {
        return false;
    }
    nearest = ToVector(found);
    return true;
}

// Adds the agent at its transform's position and does nothing if it already has a slot. When the
// crowd is full or the mesh is too far away, crowdIndex_ stays -1.
void NavMeshCrowd::Join(NavMeshAgent& agent) {
    if (!crowd_ || agent.crowdIndex_ >= 0) {
        return;
    }
    const dtCrowdAgentParams params = ParamsOf(agent);
    const Vector3 position = agent.transform()->position();
    const int index = crowd_->addAgent(&position.x, &params);
    if (index < 0) {
        return;
    }
    if (crowd_->getAgent(index)->state != DT_CROWDAGENT_STATE_WALKING) {
        crowd_->removeAgent(index);  // too far from the mesh to stand on it
        return;
    }
    agent.crowdIndex_ = index;
    agent.transform()->SetPosition(ToVector(crowd_->getAgent(index)->npos));
    // Read back from the transform, so rounding in SetPosition is not mistaken for a move by code.
    agent.placedAt_ = agent.transform()->position();
    // A path that was under way survives a new crowd or a warp; one already completed is not
    // started again.
    if (agent.hasPath_ && !agent.arrived_) {
        RequestTarget(agent, agent.destination_);
    }
}

void NavMeshCrowd::Leave(NavMeshAgent& agent) {
    if (crowd_ && agent.crowdIndex_ >= 0) {
        crowd_->removeAgent(agent.crowdIndex_);
    }
    agent.crowdIndex_ = -1;
    agent.velocity_ = Vector3(0.0f);
}

// Snaps the target to the mesh and records it as the destination. When no polygon is found, the
// previous path and destination are left untouched.
bool NavMeshCrowd::RequestTarget(NavMeshAgent& agent, const Vector3& target) {
    if (!crowd_ || agent.crowdIndex_ < 0) {
        return false;
    }
    dtPolyRef ref = 0;
    float found[3];
    if (dtStatusFailed(crowd_->getNavMeshQuery()->findNearestPoly(&target.x, crowd_->getQueryHalfExtents(),
                                                                  crowd_->getFilter(0), &ref, found)) ||
        ref == 0) {
        return false;
    }
    agent.destination_ = ToVector(found);
    agent.hasPath_ = true;
    agent.arrived_ = false;
    if (agent.isStopped_) {
        return true;  // the path is taken up when the agent is let go
    }
    return crowd_->requestMoveTarget(agent.crowdIndex_, ref, found);
}

// Asking for zero velocity replaces the move target in Detour but keeps the agent's slot, so
// others still steer around it. The agent's own path flags are not changed here.
void NavMeshCrowd::Stop(NavMeshAgent& agent) {
    if (crowd_ && agent.crowdIndex_ >= 0) {
        const float zero[3] = {0.0f, 0.0f, 0.0f};
        crowd_->requestMoveVelocity(agent.crowdIndex_, zero);
    }
}

bool NavMeshCrowd::Place(NavMeshAgent& agent, const Vector3& position) {
    Refresh();
    Vector3 nearest;
    if (!Nearest(position, nearest)) {
        Leave(agent);  // off the mesh until it is warped back or the mesh is rebuilt
        return false;
    }
    Leave(agent);
    // Join reads its start from the transform, so the snapped position must be set before it.
    agent.transform()->SetPosition(nearest);
    Join(agent);
    return agent.crowdIndex_ >= 0;
}

bool NavMeshCrowd::IsWalking(const NavMeshAgent& agent) const {
    return crowd_ && agent.crowdIndex_ >= 0 &&
           crowd_->getAgent(agent.crowdIndex_)->state != DT_CROWDAGENT_STATE_INVALID;
}

float NavMeshCrowd::RemainingDistance(const NavMeshAgent& agent) const {
    if (!IsWalking(agent)) {
        return NavMeshAgent::kInfinity;
    }
    const dtCrowdAgent& crowdAgent = *crowd_->getAgent(agent.crowdIndex_);
    Vector3 from = ToVector(crowdAgent.npos);
    // Without a valid target or any corners there is no corridor to measure, so the straight line
    // to the destination is used.
    if (agent.arrived_ || agent.isStopped_ || crowdAgent.targetState != DT_CROWDAGENT_TARGET_VALID ||
        crowdAgent.ncorners == 0) {
        return glm::distance(from, agent.destination_);
    }
    float distance = 0.0f;
    for (int i = 0; i < crowdAgent.ncorners; ++i) {
        const Vector3 corner = ToVector(&crowdAgent.cornerVerts[i * 3]);
        distance += glm::distance(from, corner);
        from = corner;
    }
    // Detour keeps just the next few corners. If the last one is not the path's end, the rest is
    // taken as a straight line: corners 3 and then 4 metres on, with the target 5 beyond, give 12.
    if (!(crowdAgent.cornerFlags[crowdAgent.ncorners - 1] & DT_STRAIGHTPATH_END)) {
        distance += glm::distance(from, ToVector(crowdAgent.corridor.getTarget()));
    }
    return distance;
}

void NavMeshCrowd::FollowMovedTransforms() {
    // Iterates over a copy, so the loop stays valid even if agents_ changes while an agent is
    // being placed.
    for (NavMeshAgent* agent : std::vector<NavMeshAgent*>(agents_)) {
        if (agent->crowdIndex_ >= 0 &&
            glm::distance(agent->transform()->position(), agent->placedAt_) > kMovedByCode) {
            Place(*agent, agent->transform()->position());
        }
    }
}

void NavMeshCrowd::Step(float deltaTime) {
    Refresh();
    if (!crowd_) {
        return;
    }
    FollowMovedTransforms();
    // Settings are passed on every step, so a changed speed or radius takes effect without
    // rejoining.
    for (NavMeshAgent* agent : agents_) {
        if (agent->crowdIndex_ >= 0) {
            const dtCrowdAgentParams params = ParamsOf(*agent);
            crowd_->updateAgentParameters(agent->crowdIndex_, &params);
        }
    }
    // With time at a standstill, moved transforms are still followed but the simulation does not
    // advance.
    if (deltaTime > 0.0f) {
        crowd_->update(deltaTime, nullptr);
        PlaceTransforms(deltaTime);
    }
}

void NavMeshCrowd::PlaceTransforms(float deltaTime) {
    for (NavMeshAgent* agent : agents_) {
        if (agent->crowdIndex_ < 0) {
            continue;
        }
        const dtCrowdAgent& crowdAgent = *crowd_->getAgent(agent->crowdIndex_);
        agent->velocity_ = ToVector(crowdAgent.vel);
        Transform& transform = *agent->transform();
        transform.SetPosition(ToVector(crowdAgent.npos));
        const Vector3 flat(agent->velocity_.x, 0.0f, agent->velocity_.z);
        if (glm::length(flat) > kTurningSpeed && agent->angularSpeed > 0.0f) {
            const Quaternion facing = glm::angleAxis(glm::radians(YawOf(flat)), Vector3(0, 1, 0));
            const float angle = glm::degrees(glm::angle(transform.rotation() * glm::inverse(facing)));
            // The share of the remaining angle to turn this step: at 120 degrees per second and
            // 0.02 seconds the step is 2.4 degrees, so 90 degrees left gives about 0.027. The cap
            // prevents overshoot and the lower bound on angle avoids dividing by zero.
            const float turn = std::min(1.0f, agent->angularSpeed * deltaTime / std::max(angle, 1e-3f));
            transform.SetRotation(glm::slerp(transform.rotation(), facing, turn));
        }
        agent->placedAt_ = transform.position();
        if (agent->hasPath_ && !agent->arrived_ && !agent->isStopped_ &&
            RemainingDistance(*agent) <= std::max(agent->stoppingDistance, kArrival)) {
            // hasPath_ stays true after arrival; arrived_ is what keeps the target from being
            // requested again.
            agent->arrived_ = true;
            Stop(*agent);
        }
    }
}

}  // namespace Engine

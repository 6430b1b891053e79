/*
 * Forwards path and movement requests to the shared NavMeshCrowd and keeps the flags that outlive
 * a stop or a new crowd. Enabling joins the crowd and disabling leaves it, which also drops the
 * path.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/navigation/NavMeshCrowd.h"
#include "engine/scene/GameObject.h"

namespace Engine {

bool NavMeshAgent::SetDestination(const Vector3& target) {
    return isOnNavMesh() && NavMeshCrowd::Get().RequestTarget(*this, target);
}

void NavMeshAgent::ResetPath() {
    hasPath_ = false;
    arrived_ = false;
    NavMeshCrowd::Get().Stop(*this);
}

// Stopping keeps hasPath_ and destination_, so letting go can request the same target again; an
// agent that has already arrived stays put.
void NavMeshAgent::SetIsStopped(bool stopped) {
    if (isStopped_ == stopped) {
        return;
    }
    isStopped_ = stopped;
    if (stopped) {
        NavMeshCrowd::Get().Stop(*this);
    } else if (hasPath_ && !arrived_) {
        NavMeshCrowd::Get().RequestTarget(*this, destination_);
    }
}

float NavMeshAgent::remainingDistance() const {
    return hasPath_ ? NavMeshCrowd::Get().RemainingDistance(*this) : kInfinity;
}

bool NavMeshAgent::isOnNavMesh() const {
    if (!IsActiveAndEnabled()) {
        return false;
    }
    // The crowd may still be bound to a replaced mesh, so it is brought up to date before the
    // answer is read.
    NavMeshCrowd::Get().Refresh();
    return NavMeshCrowd::Get().IsWalking(*this);
}

bool NavMeshAgent::Warp(const Vector3& position) {
    if (!IsActiveAndEnabled()) {
        transform()->SetPosition(position);
        return false;
    }
    if (!NavMeshCrowd::Get().Place(*this, position)) {
        transform()->SetPosition(position);
        // Recording the position keeps this move from counting as one made by other code.
        placedAt_ = position;
        return false;
    }
    return true;
}

void NavMeshAgent::OnEnable() {
    NavMeshCrowd::Get().Add(*this);
}

void NavMeshAgent::OnDisable() {
    NavMeshCrowd::Get().Remove(*this);
    hasPath_ = false;
    arrived_ = false;
}

}  // namespace Engine

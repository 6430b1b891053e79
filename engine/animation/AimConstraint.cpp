/*
 * Swings the bone along the shortest arc from its present aim direction toward the target. The arc
 * is capped first and weighted afterwards.
 */
#include "engine/animation/AimConstraint.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.h"

namespace Engine {

void AimConstraint::Solve(float effectiveWeight) {
    Transform* bone = constrained.Get();
    const Transform* goal = target.Get();
    if (!bone || !goal || glm::length(aimAxis) < 1e-6f) {
        return;
    }
    const Vector3 toGoal = goal->position() - bone->position();
    if (glm::length(toGoal) < 1e-5f) {
        return;
    }
    const Quaternion current = bone->rotation();
    const Vector3 from = glm::normalize(current * glm::normalize(aimAxis));
    const Vector3 to = glm::normalize(toGoal);
    // Rounding can push the dot product slightly past 1, where acos would return NaN.
    const float angle = std::acos(std::clamp(glm::dot(from, to), -1.0f, 1.0f));
    Vector3 axis = glm::cross(from, to);
    if (glm::length(axis) < 1e-6f || angle < 1e-6f) {
        return;  // already aimed, or exactly behind (no one turn is the right one)
    }
    axis = glm::normalize(axis);
    // With 120 degrees to go, a cap of 90 and a weight of 0.5, the bone turns 45 degrees. A
    // negative cap counts as zero.
    const float limited = std::min(angle, glm::radians(std::max(maxAngle, 0.0f)));
    // The axis is in world space, so the turn is multiplied on the left of the current rotation.
    bone->SetRotation(glm::normalize(glm::angleAxis(limited * effectiveWeight, axis) * current));
}

}  // namespace Engine

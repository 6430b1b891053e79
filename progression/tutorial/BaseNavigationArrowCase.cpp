/*
 * Holds what guide arrows share: the target point, the parent they point from and registration
 * with DistanceToggle from construction to destruction. Derived classes supply LateUpdate and
 * DisableArrow. For a fixed target, UpdateFixedPosition has to run before FaceTarget, or the arrow
 * turns toward the old point.
 */
#include "progression/tutorial/BaseNavigationArrowCase.h"

#include <glm/geometric.hpp>

#include "core/extensions/DistanceToggle.h"
#include "engine/math/Quaternions.h"

namespace Lumaris::Ironpact {

namespace {
constexpr float MIN_DIRECTION_LENGTH = 0.00001f;
}

BaseNavigationArrowCase::BaseNavigationArrowCase(Engine::Transform* parent, Engine::GameObject* arrowObject,
                                                 const Engine::Vector3& target)
    : targetPosition(target), parentTransform(parent), arrowTransform(arrowObject->transform()) {
    arrowObject->transform()->SetParent(nullptr, true);
    arrowObject->SetActive(true);
    isShowing = true;
    isVisible = false;
    DistanceToggle::AddObject(this);
}

// The toggle keeps a plain pointer: an arrow dropped without being disabled must leave it first.
BaseNavigationArrowCase::~BaseNavigationArrowCase() {
    DistanceToggle::RemoveObject(this);
}

void BaseNavigationArrowCase::FixArrowToTarget(Engine::Transform* target) {
    fixedTargetTransform = target;
    isArrowFixed = true;
}

void BaseNavigationArrowCase::UnfixArrow() {
    // targetPosition keeps its last value, so the arrow goes on pointing there.
    fixedTargetTransform = nullptr;
    isArrowFixed = false;
}

void BaseNavigationArrowCase::UpdateFixedPosition() {
    if (const Engine::Transform* target = fixedTargetTransform.Get()) {
        // Goes through the virtual setter, so an override in a derived class sees these moves too.
        UpdateTargetPosition(target->position());
    }
}

Engine::Vector3 BaseNavigationArrowCase::GroundDirection() const {
    const Engine::Transform* parent = parentTransform.Get();
    if (!parent) {
        return Engine::Vector3(0.0f);
    }
    Engine::Vector3 direction = targetPosition - parent->position();
    // Height is dropped before normalising: parent (1, 0, 1) and target (4, 5, 5) differ by (3, 5,
    // 4), flattened to (3, 0, 4) with length 5, giving (0.6, 0, 0.8).
    direction.y = 0.0f;
    const float length = glm::length(direction);
    // The threshold avoids dividing by a length at or near zero.
    return length < MIN_DIRECTION_LENGTH ? Engine::Vector3(0.0f) : direction / length;
}

void BaseNavigationArrowCase::FaceTarget() {
    if (Engine::Transform* arrow = arrowTransform.Get()) {
        arrow->SetRotation(Engine::Quaternions::LookRotation(GroundDirection()));
    }
}

}  // namespace Lumaris::Ironpact

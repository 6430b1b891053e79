#pragma once

#include "core/extensions/IDistanceToggle.h"
#include "engine/math/Types.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Lumaris::Ironpact {

// A world-space guide from the player character toward a target, shown while the player is away from
// the target.
class BaseNavigationArrowCase : public IDistanceToggle {
public:
    static constexpr float SHOWING_DISTANCE = 12.0f;

    BaseNavigationArrowCase(Engine::Transform* parentTransform, Engine::GameObject* arrowObject,
                            const Engine::Vector3& targetPosition);
    ~BaseNavigationArrowCase() override;
    BaseNavigationArrowCase(const BaseNavigationArrowCase&) = delete;
    BaseNavigationArrowCase& operator=(const BaseNavigationArrowCase&) = delete;

    bool IsShowing() const override { return isShowing; }
    bool IsVisible() const override { return isVisible; }
    float ShowingDistance() const override { return showingDistance; }
    Engine::Vector3 DistancePointPosition() const override { return targetPosition; }

    virtual void UpdateTargetPosition(const Engine::Vector3& position) { targetPosition = position; }
    virtual void LateUpdate() = 0;
    virtual void DisableArrow() = 0;

    void FixArrowToTarget(Engine::Transform* target);
    void UnfixArrow();
    // Copies the fixed target's current position into the target position.
    void UpdateFixedPosition();

    bool IsTargetReached() const { return isTargetReached; }
    bool IsArrowFixed() const { return isArrowFixed; }
    const Engine::Vector3& TargetPosition() const { return targetPosition; }
    Engine::Transform* ParentTransform() const { return parentTransform.Get(); }
    Engine::Transform* ArrowTransform() const { return arrowTransform.Get(); }

protected:
    // The ground direction from the parent to the target, zero when they stand on one spot.
    Engine::Vector3 GroundDirection() const;
    void FaceTarget();

    Engine::Vector3 targetPosition{0.0f, 0.0f, 0.0f};
    Engine::Ref<Engine::Transform> parentTransform;
    Engine::Ref<Engine::Transform> arrowTransform;
    bool isTargetReached = false;
    bool isShowing = false;
    bool isVisible = false;
    float showingDistance = SHOWING_DISTANCE;
    Engine::Ref<Engine::Transform> fixedTargetTransform;
    bool isArrowFixed = false;
};

}  // namespace Lumaris::Ironpact

#pragma once

#include "core/tween/TweenHandle.h"
#include "progression/tutorial/BaseNavigationArrowCase.h"

namespace Lumaris::Ironpact {

// A 3D arrow beside the character that turns toward the target; its first child is the graphics.
class NavigationArrowCase : public BaseNavigationArrowCase {
public:
    static constexpr float TURN_SHARE = 0.075f;

    NavigationArrowCase(Engine::Transform* parentTransform, Engine::GameObject* arrowObject,
                        const Engine::Vector3& targetPosition);

    void LateUpdate() override;
    void DisableArrow() override;
    void PlayerEnteredZone() override;
    void PlayerLeavedZone() override;

    Engine::Transform* GraphicsTransform() const { return graphicsTransform.Get(); }

private:
    Engine::Ref<Engine::Transform> graphicsTransform;
    TweenCaseHandle scaleTweenCase;
};

}  // namespace Lumaris::Ironpact

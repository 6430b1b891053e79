/*
 * Adds a target Transform, an offset and a reflected scale time and curve to the floating text
 * base.
 */
#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/math/Types.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "presentation/floating/FloatingTextBaseBehavior.h"

namespace Lumaris {

// A text that pops up and then stays over a moving object.
class FollowingTextBehavior : public FloatingTextBaseBehavior {
public:
    float scaleTime = 0.3f;
    Engine::AnimationCurve scaleAnimationCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

    using FloatingTextBaseBehavior::Activate;
    // Declaring this overload would by itself hide the base class's Activate; the using line above
    // keeps that one callable on this type too.
    void Activate(Engine::Transform* target, const Engine::Vector3& offset);
    void Awake() override;
    void Update() override;
    // Lets go of the target reference.
    void Unload() { followTransform.Reset(); }

private:
    Engine::Vector3 defaultScale{1.0f};
    Engine::Ref<Engine::Transform> followTransform;
    Engine::Vector3 followOffset{0.0f};
};

IRONPACT_REFLECT_DERIVED(FollowingTextBehavior, FloatingTextBaseBehavior, scaleTime, scaleAnimationCurve)

}  // namespace Lumaris

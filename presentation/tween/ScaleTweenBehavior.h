/*
 * Binds TweenBehavior to a transform and a Vector3 value through three overrides, and gives
 * reflection the field list of the base, as the class adds no fields of its own.
 */
#pragma once

#include "engine/math/Types.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "presentation/tween/TweenBehavior.h"

namespace Lumaris {

// Tweens its object's local scale.
class ScaleTweenBehavior : public TweenBehavior<Engine::Transform, Engine::Vector3> {
protected:
    Engine::Vector3 TargetValue() override;
    void SetTargetValue(const Engine::Vector3& value) override;
    TweenCaseHandle CreateTween() override;
};

inline auto IronpactFields(Engine::TypeTag<ScaleTweenBehavior>) {
    return TweenBehaviorFields<ScaleTweenBehavior>();
}

}  // namespace Lumaris

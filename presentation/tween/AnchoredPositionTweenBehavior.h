/*
 * Fills in the hooks through which TweenBehavior animates a RectTransform: read the value, write
 * it, create the tween.
 */
#pragma once

#include "engine/math/Types.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/RectTransform.h"
#include "presentation/tween/TweenBehavior.h"

namespace Lumaris {

// Tweens its object's 3D anchored position.
class AnchoredPositionTweenBehavior : public TweenBehavior<Engine::RectTransform, Engine::Vector3> {
protected:
    Engine::Vector3 TargetValue() override;
    void SetTargetValue(const Engine::Vector3& value) override;
    TweenCaseHandle CreateTween() override;
};

// Reflects the fields TweenBehavior supplies; this class adds none of its own.
inline auto IronpactFields(Engine::TypeTag<AnchoredPositionTweenBehavior>) {
    return TweenBehaviorFields<AnchoredPositionTweenBehavior>();
}

}  // namespace Lumaris

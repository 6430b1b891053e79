/*
 * Binds TweenBehavior to a canvas group and a float, the group's alpha.
 */
#pragma once

#include "engine/reflect/Reflect.h"
#include "engine/ui/CanvasGroup.h"
#include "presentation/tween/TweenBehavior.h"

namespace Lumaris {

// Tweens its object's canvas group alpha.
class FadeTweenBehavior : public TweenBehavior<Engine::CanvasGroup, float> {
protected:
    float TargetValue() override;
    // The float comes by const reference to match the base's signature, which override requires.
    void SetTargetValue(const float& value) override;
    TweenCaseHandle CreateTween() override;
};

inline auto IronpactFields(Engine::TypeTag<FadeTweenBehavior>) {
    return TweenBehaviorFields<FadeTweenBehavior>();
}

}  // namespace Lumaris

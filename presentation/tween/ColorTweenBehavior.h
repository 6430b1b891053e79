/*
 * Binds TweenBehavior to Engine::Graphic and Engine::Color, so reading, writing and tweening go
 * through the graphic's own colour.
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Graphic.h"
#include "presentation/tween/TweenBehavior.h"

namespace Lumaris {

// Tweens its object's graphic colour.
class ColorTweenBehavior : public TweenBehavior<Engine::Graphic, Engine::Color> {
protected:
    Engine::Color TargetValue() override;
    void SetTargetValue(const Engine::Color& value) override;
    TweenCaseHandle CreateTween() override;
};

// Hands reflection the base's fields, as this class declares none.
inline auto IronpactFields(Engine::TypeTag<ColorTweenBehavior>) {
    return TweenBehaviorFields<ColorTweenBehavior>();
}

}  // namespace Lumaris

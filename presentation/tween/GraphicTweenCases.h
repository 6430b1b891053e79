/*
 * Offers two ways to tween a graphic: the whole colour, or the alpha alone. Both share
 * ComponentValueCase and differ in their access struct, which decides what is read at the start
 * and written at each step.
 */
#pragma once

#include "engine/ui/Graphic.h"
#include "presentation/tween/ComponentValueCase.h"

namespace Lumaris {

// Tweens of a UI graphic's colour.
class GraphicTweenCases {
public:
    struct ColorAccess {
        using Target = Engine::Graphic;
        using Value = Engine::Color;
        static Value Get(const Target& graphic) { return graphic.color(); }
        static void Set(Target& graphic, const Value& value) { graphic.SetColor(value); }
    };
    // Only the alpha; red, green and blue stay whatever they are in each step.
    struct AlphaAccess {
        using Target = Engine::Graphic;
        using Value = float;
        static Value Get(const Target& graphic) { return graphic.color().a; }
        static void Set(Target& graphic, Value value) { graphic.SetAlpha(value); }
    };

    // Red, green, blue and alpha all run from the colour read at the call, so a colour set by
    // other code meanwhile is overwritten at the next step.
    class GraphicColor final : public ComponentValueCase<ColorAccess> {
    public:
        using ComponentValueCase::ComponentValueCase;
    };
    class Fade final : public ComponentValueCase<AlphaAccess> {
    public:
        using ComponentValueCase::ComponentValueCase;
    };

    static TweenHandle<GraphicColor> DOColor(Engine::Graphic* graphic, const Engine::Color& resultValue,
                                             float time, float delay = 0.0f, bool unscaledTime = false,
                                             UpdateMethod tweenType = UpdateMethod::PerFrame);
    // From alpha 1 to 0, an eased state of 0.25 writes 0.75.
    static TweenHandle<Fade> DOFade(Engine::Graphic* graphic, float resultValue, float time,
                                    float delay = 0.0f, bool unscaledTime = false,
                                    UpdateMethod tweenType = UpdateMethod::PerFrame);
};

}  // namespace Lumaris

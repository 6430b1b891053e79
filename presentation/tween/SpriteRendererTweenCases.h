/*
 * Defines how a sprite renderer's colour, or its alpha alone, is tweened. Each access struct names
 * a target type, a value type and a Get and Set pair, and ComponentValueCase is instantiated with
 * it to form a case class. The two static starters return typed handles to those cases.
 */
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "presentation/tween/ComponentValueCase.h"

namespace Lumaris {

// Tweens of a sprite renderer's colour.
class SpriteRendererTweenCases {
public:
    // Writes the whole colour, alpha included, so a fade running on the same sprite competes with
    // it for alpha.
    struct ColorAccess {
        using Target = Engine::SpriteRenderer;
        using Value = Engine::Color;
        static Value Get(const Target& sprite) { return sprite.color; }
        static void Set(Target& sprite, const Value& value) { sprite.color = value; }
    };
    // Only the alpha; red, green and blue stay whatever they are in each step.
    struct AlphaAccess {
        using Target = Engine::SpriteRenderer;
        using Value = float;
        static Value Get(const Target& sprite) { return sprite.color.a; }
        static void Set(Target& sprite, Value value) { sprite.color.a = value; }
    };

    // The inherited constructors are enough, since what differs between the cases lies in the
    // access struct.
    class ColorChange final : public ComponentValueCase<ColorAccess> {
    public:
        using ComponentValueCase::ComponentValueCase;
    };
    class Fade final : public ComponentValueCase<AlphaAccess> {
    public:
        using ComponentValueCase::ComponentValueCase;
    };

    // By default it starts at once, on scaled time, in the per-frame pass.
    static TweenHandle<ColorChange> DOColor(Engine::SpriteRenderer* sprite, const Engine::Color& resultValue,
                                            float time, float delay = 0.0f, bool unscaledTime = false,
                                            UpdateMethod tweenType = UpdateMethod::PerFrame);
    static TweenHandle<Fade> DOFade(Engine::SpriteRenderer* sprite, float resultValue, float time,
                                    float delay = 0.0f, bool unscaledTime = false,
                                    UpdateMethod tweenType = UpdateMethod::PerFrame);
};

}  // namespace Lumaris

/*
 * Describes which text properties can be tweened and how each is read and written. An access
 * struct supplies the target type, the value type and a Get and Set pair; a small case class binds
 * it to ComponentValueCase; a static starter creates that case and returns a typed handle. UI
 * texts have a font size tween, while text meshes also have fade and colour tweens.
 */
#pragma once

#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"
#include "presentation/tween/ComponentValueCase.h"

namespace Lumaris {

// Tweens of texts: font sizes (truncated towards zero in each step) and text-mesh colours.
class TextTweenCases {
public:
    // Goes through the text's own getter and setter, unlike the text-mesh structs, which touch
    // fields directly.
    struct TextFontSizeAccess {
        using Target = Engine::Text;
        using Value = int;
        static Value Get(const Target& text) { return text.fontSize(); }
        static void Set(Target& text, Value value) { text.SetFontSize(value); }
    };
    // The value is an int, so the mesh receives whole sizes and a slow tween over a small range
    // moves in visible steps.
    struct TextMeshFontSizeAccess {
        using Target = Engine::TextMesh;
        using Value = int;
        static Value Get(const Target& text) { return text.fontSize; }
        static void Set(Target& text, Value value) { text.fontSize = value; }
    };
    // Replaces the full colour in each step, alpha included. Run together with a fade on the same
    // mesh, whichever writes last decides the alpha.
    struct TextMeshColorAccess {
        using Target = Engine::TextMesh;
        using Value = Engine::Color;
        static Value Get(const Target& text) { return text.color; }
        static void Set(Target& text, const Value& value) { text.color = value; }
    };
    // Touches the alpha alone, so a colour set by other code during a fade keeps its red, green
    // and blue.
    struct TextMeshAlphaAccess {
        using Target = Engine::TextMesh;
        using Value = float;
        static Value Get(const Target& text) { return text.color.a; }
        static void Set(Target& text, Value value) { text.color.a = value; }
    };

    // A separate class for each property gives its handle a distinct type, and the body stays
    // empty because the access struct holds the difference.
    class TextFontSize final : public ComponentValueCase<TextFontSizeAccess> {
    public:
        using ComponentValueCase::ComponentValueCase;
    };
    class TextMeshFontSize final : public ComponentValueCase<TextMeshFontSizeAccess> {
    public:
        using ComponentValueCase::ComponentValueCase;
    };
    class TextMeshColor final : public ComponentValueCase<TextMeshColorAccess> {
    public:
        using ComponentValueCase::ComponentValueCase;
    };
    class TextMeshFade final : public ComponentValueCase<TextMeshAlphaAccess> {
    public:
        using ComponentValueCase::ComponentValueCase;
    };

    // The end size is absolute, not an amount to add: 20 on a text of size 14 ends at 20.
    static TweenHandle<TextFontSize> DOFontSize(Engine::Text* text, int resultValue, float time,
                                                float delay = 0.0f, bool unscaledTime = false,
                                                UpdateMethod tweenType = UpdateMethod::PerFrame);
    static TweenHandle<TextMeshFontSize> DOFontSize(Engine::TextMesh* text, int resultValue, float time,
                                                    float delay = 0.0f, bool unscaledTime = false,
                                                    UpdateMethod tweenType = UpdateMethod::PerFrame);
    static TweenHandle<TextMeshFade> DOFade(Engine::TextMesh* text, float resultValue, float time,
                                            float delay = 0.0f, bool unscaledTime = false,
                                            UpdateMethod tweenType = UpdateMethod::PerFrame);
    static TweenHandle<TextMeshColor> DOColor(Engine::TextMesh* text, const Engine::Color& resultValue,
                                              float time, float delay = 0.0f, bool unscaledTime = false,
                                              UpdateMethod tweenType = UpdateMethod::PerFrame);
};

}  // namespace Lumaris

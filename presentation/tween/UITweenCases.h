/*
 * Sets out two UI tweens, one for a canvas group's alpha and one for a layout element's preferred
 * height. Each has an access struct for reading and writing the property, a case class built on it
 * and a static starter. The overlay and fade animation classes use the alpha tween to show and
 * hide whole groups.
 */
#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutElement.h"
#include "presentation/tween/ComponentValueCase.h"

namespace Lumaris {

// Tweens of a canvas group's alpha and a layout element's preferred height.
class UITweenCases {
public:
    // Works on the group's alpha, so the colours of the graphics under it are not changed.
    struct GroupAlphaAccess {
        using Target = Engine::CanvasGroup;
        using Value = float;
        static Value Get(const Target& group) { return group.alpha(); }
        static void Set(Target& group, Value value) { group.SetAlpha(value); }
    };
    // Changes the preferred height alone; the layout element's other settings are not written.
    struct PreferredHeightAccess {
        using Target = Engine::LayoutElement;
        using Value = float;
        static Value Get(const Target& element) { return element.preferredHeight(); }
        static void Set(Target& element, Value value) { element.SetPreferredHeight(value); }
    };

    class CanvasGroupFade final : public ComponentValueCase<GroupAlphaAccess> {
    public:
        using ComponentValueCase::ComponentValueCase;
    };
    class LayoutElementPrefferedHeight final : public ComponentValueCase<PreferredHeightAccess> {
    public:
        using ComponentValueCase::ComponentValueCase;
    };

    // Unscaled time is off by default, so a fade that has to run while game time is stopped must
    // pass true.
    static TweenHandle<CanvasGroupFade> DOFade(Engine::CanvasGroup* canvasGroup, float resultValue,
                                               float time, float delay = 0.0f, bool unscaledTime = false,
                                               UpdateMethod tweenType = UpdateMethod::PerFrame);
    static TweenHandle<LayoutElementPrefferedHeight> DOPreferredHeight(
        Engine::LayoutElement* layoutElement, float resultValue, float time, float delay = 0.0f,
        bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::PerFrame);
};

}  // namespace Lumaris

/*
 * Lets ComponentValueCase animate an image's fill by way of its getter and setter.
 */
#pragma once

#include "engine/ui/Image.h"
#include "presentation/tween/ComponentValueCase.h"

namespace Lumaris {

// Tweens of a UI image's fill amount.
class ImageTweenCases {
public:
    struct FillAccess {
        using Target = Engine::Image;
        using Value = float;
        static Value Get(const Target& image) { return image.fillAmount(); }
        // Interpolation is unclamped, so an overshooting ease can pass in a value beyond the
        // result: from 0 to 1, an eased state of 1.1 passes 1.1.
        static void Set(Target& image, Value value) { image.SetFillAmount(value); }
    };

    class ImageFill final : public ComponentValueCase<FillAccess> {
    public:
        using ComponentValueCase::ComponentValueCase;
    };

    static TweenHandle<ImageFill> DOFillAmount(Engine::Image* image, float resultValue, float time,
                                               float delay = 0.0f, bool unscaledTime = false,
                                               UpdateMethod tweenType = UpdateMethod::PerFrame);
};

}  // namespace Lumaris

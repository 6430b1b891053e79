#pragma once

#include "presentation/tween/ComponentValueCase.h"
#include "presentation/ui/SlicedFilledImage.h"

namespace Lumaris {

// The fill tween of a sliced filled image; here, so that the UI uses the tweens and never the other way.
class SlicedFilledImageExtensions {
public:
    struct FillAccess {
        using Target = SlicedFilledImage;
        using Value = float;
        static Value Get(const Target& image) { return image.fillAmount(); }
        static void Set(Target& image, Value value) { image.SetFillAmount(value); }
    };

    class TweenCaseSlicedImageFill final : public ComponentValueCase<FillAccess> {
    public:
        using ComponentValueCase::ComponentValueCase;
    };

    static TweenHandle<TweenCaseSlicedImageFill> DOFillAmount(
        SlicedFilledImage* image, float resultValue, float time, float delay = 0.0f,
        bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::PerFrame);
};

}  // namespace Lumaris

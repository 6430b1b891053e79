/*
 * Starts a tween on an image's fill by handing the image, timing and update method to
 * TweenCaseStart, with resultValue as the last argument.
 */
#include "presentation/ui/SlicedFilledImageExtensions.h"

namespace Lumaris {

TweenHandle<SlicedFilledImageExtensions::TweenCaseSlicedImageFill> SlicedFilledImageExtensions::DOFillAmount(
    SlicedFilledImage* image, float resultValue, float time, float delay, bool unscaledTime,
    UpdateMethod tweenType) {
    return TweenCaseStart::Start<TweenCaseSlicedImageFill>(image, time, delay, unscaledTime, tweenType,
                                                           resultValue);
}

}  // namespace Lumaris

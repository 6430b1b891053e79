/*
 * Starts a fill tween through TweenCaseStart::Start; a null image gives an empty handle.
 */
#include "presentation/tween/ImageTweenCases.h"

namespace Lumaris {

TweenHandle<ImageTweenCases::ImageFill> ImageTweenCases::DOFillAmount(Engine::Image* image, float resultValue,
                                                                      float time, float delay,
                                                                      bool unscaledTime,
                                                                      UpdateMethod tweenType) {
    // resultValue ends up as the second constructor argument of ImageFill, after the image.
    return TweenCaseStart::Start<ImageFill>(image, time, delay, unscaledTime, tweenType, resultValue);
}

}  // namespace Lumaris

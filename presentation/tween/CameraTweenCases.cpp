/*
 * Both calls hand over to TweenCaseStart::Start, which builds the case, sets its timing and starts
 * it, or returns an empty handle for a null camera.
 */
#include "presentation/tween/CameraTweenCases.h"

namespace Lumaris {

TweenHandle<CameraTweenCases::CameraSize> CameraTweenCases::DOSize(Engine::Camera* camera, float resultValue,
                                                                   float time, float delay, bool unscaledTime,
                                                                   UpdateMethod tweenType) {
    // The result goes last because Start forwards whatever follows the update method to the case's
    // constructor, after the target.
    return TweenCaseStart::Start<CameraSize>(camera, time, delay, unscaledTime, tweenType, resultValue);
}

TweenHandle<CameraTweenCases::CameraFOV> CameraTweenCases::DOFieldOfView(Engine::Camera* camera,
                                                                         float resultValue, float time,
                                                                         float delay, bool unscaledTime,
                                                                         UpdateMethod tweenType) {
    return TweenCaseStart::Start<CameraFOV>(camera, time, delay, unscaledTime, tweenType, resultValue);
}

}  // namespace Lumaris

#pragma once

#include <memory>

#include "core/tween/TweenHandle.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Ref.h"
#include "engine/vcam/CameraNoise.h"
#include "engine/vcam/VirtualCamera.h"
#include "presentation/camera/CameraType.h"

namespace Lumaris::Ironpact {

// One view of the camera controller: its virtual camera and the noise that shakes it.
class VirtualCameraCase {
public:
    Ironpact::CameraType cameraType = Ironpact::CameraType::Menu;
    Engine::Ref<Engine::VirtualCamera> virtualCamera;

    Ironpact::CameraType CameraType() const { return cameraType; }
    Engine::VirtualCamera* VirtualCamera() const { return virtualCamera.Get(); }
    Engine::CameraNoise* Noise() const { return noise.Get(); }

    // Finds the noise on the virtual camera.
    void Initialise();

    // Fades the noise amplitude in from 0 to twice `gain`, holds it for `duration` seconds and fades it
    // out; a new shake cuts the running one off and starts again from 0.
    void Shake(float fadeInTime, float fadeOutTime, float duration, float gain);
    void StopShake() const { shakeTweenCase->KillActive(); }

private:
    Engine::Ref<Engine::CameraNoise> noise;
    // Shared with the shake's own callbacks, which replace it step by step; they hold it weakly, so a
    // case that is gone ends its shake's chain.
    std::shared_ptr<TweenCaseHandle> shakeTweenCase = std::make_shared<TweenCaseHandle>();
};

IRONPACT_REFLECT(VirtualCameraCase, cameraType, virtualCamera)

}  // namespace Lumaris::Ironpact

/*
 * Shakes a virtual camera by tweening its noise amplitude in a chain of fade-in, hold and
 * fade-out. Each stage stores its handle in the same shared slot, so StopShake or a new Shake can
 * kill whichever stage is running.
 */
#include "presentation/camera/VirtualCameraCase.h"

#include "core/tween/Tween.h"
#include "engine/scene/GameObject.h"

namespace Lumaris::Ironpact {

void VirtualCameraCase::Initialise() {
    noise = virtualCamera ? virtualCamera->GetComponent<Engine::CameraNoise>() : nullptr;
}

// With a gain of 0.5 and times of 0.1 in, 0.2 out and 0.5 held, the amplitude reaches 1 at 0.1 s,
// stays until 0.6 s and is back at 0 by 0.8 s.
void VirtualCameraCase::Shake(float fadeInTime, float fadeOutTime, float duration, float gain) {
    shakeTweenCase->KillActive();
    const float peak = gain * 2.0f;
    auto setAmplitude = [target = noise](float value) {
        if (Engine::CameraNoise* cameraNoise = target.Get()) {
            cameraNoise->amplitudeGain = value;
        }
    };
    const std::weak_ptr<TweenCaseHandle> running = shakeTweenCase;
    auto fadeOut = [=] {
        if (auto store = running.lock()) {
            *store = Tween::DoFloat(peak, 0.0f, fadeOutTime, setAmplitude);
        }
    };
    auto hold = [=] {
        if (auto store = running.lock()) {
            // With no hold the fade-out starts inside the call and has already stored itself.
            if (TweenCaseHandle delayed = Tween::DelayedCall(duration, fadeOut); !delayed.IsEmpty()) {
                *store = delayed;
            }
        }
    };
    *shakeTweenCase = Tween::DoFloat(0.0f, peak, fadeInTime, setAmplitude).OnComplete(hold);
}

}  // namespace Lumaris::Ironpact

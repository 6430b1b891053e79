#pragma once

#include "core/tween/TweenCaseFunction.h"
#include "core/tween/TweenHandle.h"
#include "core/tween/UpdateMethod.h"
#include "engine/audio/AudioSource.h"

namespace Lumaris {

// Tweens of an audio source.
class AudioTweenCases {
public:
    // The source's volume from its volume at the call to the result.
    class Volume final : public TweenCaseFunction<Engine::AudioSource, float> {
    public:
        Volume(Engine::AudioSource* source, float result);
        void Invoke(float deltaTime) override;
        void DefaultComplete() override;
    };

    static TweenHandle<Volume> DOVolume(Engine::AudioSource* source, float resultValue, float time,
                                        float delay = 0.0f, bool unscaledTime = false,
                                        UpdateMethod tweenType = UpdateMethod::PerFrame);
};

}  // namespace Lumaris

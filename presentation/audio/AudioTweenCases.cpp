/*
 * Fades a source's volume by interpolating from a start value captured when the case is built. The
 * tween system drives Invoke with the eased progress, and DefaultComplete sets the end value.
 */
#include "presentation/audio/AudioTweenCases.h"

#include <memory>

#include "core/tween/Tween.h"

namespace Lumaris {

AudioTweenCases::Volume::Volume(Engine::AudioSource* source, float result)
    : TweenCaseFunction(source, result) {
    if (source) {
        // Read at construction, so volume changes made during a delay do not shift the start.
        startValue = source->volume();
    }
}

void AudioTweenCases::Volume::Invoke(float /*deltaTime*/) {
    if (Engine::AudioSource* source = Target()) {
        // From 1.0 to 0.2, an eased state of 0.5 gives 0.6.
        source->SetVolume(startValue + (resultValue - startValue) * EasedState());
    }
}

void AudioTweenCases::Volume::DefaultComplete() {
    if (Engine::AudioSource* source = Target()) {
        source->SetVolume(resultValue);
    }
}

TweenHandle<AudioTweenCases::Volume> AudioTweenCases::DOVolume(Engine::AudioSource* source, float resultValue,
                                                               float time, float delay, bool unscaledTime,
                                                               UpdateMethod tweenType) {
    // No tween is started without a source; the caller gets an empty handle.
    if (!source) {
        return {};
    }
    auto tweenCase = std::make_shared<Volume>(source, resultValue);
    tweenCase->SetDelay(delay).SetDuration(time).SetUpdateMethod(tweenType).SetUnscaledMode(unscaledTime);
    return Tween::StartTween(std::move(tweenCase));
}

}  // namespace Lumaris

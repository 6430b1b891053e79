/*
 * Ties one clip to a source and runs its playback, volume fades and end-of-clip callback. The
 * source is held through a weak reference that is looked up again on each call, so playing or
 * stopping after the source is gone does nothing. Fades are handed to the volume tween, while the
 * end callback waits in a separate routine whose handle is kept here so that it can be cancelled.
 */
#include "presentation/audio/AudioCase.h"

#include "core/tween/Tween.h"
#include "presentation/audio/AudioTweenCases.h"

namespace Lumaris {

AudioCase::AudioCase(const std::shared_ptr<Engine::AudioClip>& clip, Engine::AudioSource* audioSource,
                     AudioType audioType, AudioCallback callback)
    : source(audioSource), type(audioType), onAudioEnded(std::move(callback)) {
    if (audioSource) {
        audioSource->SetClip(clip);
    }
}

void AudioCase::Play() {
    if (Engine::AudioSource* audioSource = Source()) {
        audioSource->Play();
    }
}

void AudioCase::Stop() {
    if (Engine::AudioSource* audioSource = Source()) {
        audioSource->Stop();
    }
    // Cancelling the wait means a clip stopped here does not report its end later.
    StopEndWait();
}

void AudioCase::FadeOut(float value, float time, bool stop) {
    auto fade = AudioTweenCases::DOVolume(Source(), value, time);
    if (stop) {
        // Captures the weak reference instead of `this`, so the fade can finish after this object
        // is gone.
        fade.OnComplete([weakSource = source] {
            if (Engine::AudioSource* audioSource = weakSource.Get()) {
                audioSource->Stop();
            }
        });
    }
}

void AudioCase::FadeIn(float value, float time) {
    AudioTweenCases::DOVolume(Source(), value, time);
}

AudioCase& AudioCase::OnComplete(AudioCallback callback) {
    onAudioEnded = std::move(callback);
    // A second call replaces the first: the pending wait is dropped before a new one starts, so
    // the earlier callback does not fire as well.
    StopEndWait();
    const Engine::AudioSource* audioSource = Source();
    // Without a source or clip the length is 0, so the callback is still called, after a wait of
    // zero seconds.
    const float length = audioSource && audioSource->clip() ? audioSource->clip()->length() : 0.0f;
    endWaitRoutine = Tween::InvokeRoutine(WaitForEnd(length, onAudioEnded));
    return *this;
}

// Static and with the callback taken by value: the coroutine keeps its own copy across the wait
// and does not depend on the object that started it.
Engine::Routine AudioCase::WaitForEnd(float seconds, AudioCallback callback) {
    co_await Engine::WaitForSeconds{seconds};
    if (callback) {
        callback();
    }
}

void AudioCase::StopEndWait() {
    Tween::StopCustomRoutine(endWaitRoutine);
    endWaitRoutine = {};
}

}  // namespace Lumaris

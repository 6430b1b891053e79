/*
 * Plays looping music through an audio source and keeps at most one source active through the
 * static activeMusicSource. Init must run before Activate, because it finds the audio source,
 * records its editor volume and subscribes to volume changes. Activate stops the previous source,
 * starts this one and fades it in. OnDestroy kills the fade and unsubscribes.
 */
#include "presentation/audio/MusicSource.h"

#include "core/tween/Tween.h"
#include "presentation/audio/AudioController.h"

namespace Lumaris {

Engine::Ref<MusicSource> MusicSource::defaultMusicSource;
Engine::Ref<MusicSource> MusicSource::activeMusicSource;

void MusicSource::Awake() {
    if (activateAutomatically) {
        Init();
        Activate();
    }
}

void MusicSource::OnDestroy() {
    Unload();
}

// Without an audio source this returns before subscribing, and the playback methods then skip
// their work on the null reference.
void MusicSource::Init() {
    Engine::AudioSource* source = GetComponent<Engine::AudioSource>();
    audioSource = source;
    if (!source) {
        return;
    }
    source->SetLoop(true);
    source->SetPlayOnAwake(false);
    // The editor volume has to be read before SetVolume overwrites it. With an editor volume of
    // 0.5 and a music volume of 0.8 the source ends up at 0.4.
    volumeMultiplier = source->volume();
    source->SetVolume(AudioController::GetVolume(AudioType::Music) * volumeMultiplier);
    Subscribe();
}

// Activating the source that is already active does nothing, so its music doesn't restart.
void MusicSource::Activate() {
    if (IsActive()) {
        return;
    }
    if (MusicSource* previous = activeMusicSource.Get()) {
        if (Engine::AudioSource* previousSource = previous->AudioSource()) {
            previousSource->SetVolume(0.0f);
            previousSource->Stop();
        }
    }
    if (Engine::AudioSource* source = AudioSource()) {
        source->Play();
    }
    Fade(1.0f, DEFAULT_FADE_DURATION, 0.0f);
    activeMusicSource = this;
}

void MusicSource::SetAsDefault() {
    defaultMusicSource = this;
}

void MusicSource::SetVolume(float volume) {
    if (Engine::AudioSource* source = AudioSource()) {
        source->SetVolume(AudioController::GetVolume(AudioType::Music) * volume * volumeMultiplier);
    }
}

// Kills the running fade first, so two fades don't write the same volume. Without an audio source
// it stops there and onComplete is not called.
void MusicSource::Fade(float value, float duration, float delay, std::function<void()> onComplete) {
    fadeTweenCase.KillActive();
    Engine::AudioSource* source = AudioSource();
    if (!source) {
        return;
    }
    // The step callback captures a reference and a copied multiplier instead of this object. It
    // reads the music volume at each step, so a setting changed during the fade takes effect.
    Engine::Ref<Engine::AudioSource> target(source);
    const float multiplier = volumeMultiplier;
    fadeTweenCase = Tween::DoFloat(
        source->volume(), value, duration,
        [target, multiplier](float step) {
            if (Engine::AudioSource* faded = target.Get()) {
                faded->SetVolume(AudioController::GetVolume(AudioType::Music) * step * multiplier);
            }
        },
        delay);
    if (onComplete) {
        fadeTweenCase.OnComplete(std::move(onComplete));
    }
}

bool MusicSource::IsActive() const {
    return activeMusicSource.Get() == this;
}

void MusicSource::Unload() {
    fadeTweenCase.KillActive();
    Unsubscribe();
}

void MusicSource::ActivateDefault() {
    if (MusicSource* source = defaultMusicSource.Get()) {
        source->Activate();
    }
}

void MusicSource::UnloadStatic() {
    defaultMusicSource.Reset();
    activeMusicSource.Reset();
}

void MusicSource::OnVolumeChanged(AudioType type, float volume) {
    // The editor volume scales the music volume here too, as in Init, SetVolume and Fade.
    if (type == AudioType::Music) {
        if (Engine::AudioSource* source = AudioSource()) {
            source->SetVolume(volume * volumeMultiplier);
        }
    }
}

// Removes an earlier subscription first, so a repeated Init leaves one handler registered.
void MusicSource::Subscribe() {
    Unsubscribe();
    AudioController::VolumeChanged.Add(this, &MusicSource::OnVolumeChanged);
    subscribed = true;
}

void MusicSource::Unsubscribe() {
    if (subscribed) {
        AudioController::VolumeChanged.Remove(this, &MusicSource::OnVolumeChanged);
        subscribed = false;
    }
}

}  // namespace Lumaris

/*
 * Wraps one reusable source and remembers the type and clip volume of its latest sound. Keeping
 * these two apart from the source's final volume lets a type volume change be applied in the
 * middle of a sound.
 */
#include "presentation/audio/AudioSourceCase.h"

#include "engine/scene/Scene.h"
#include "presentation/audio/AudioController.h"

namespace Lumaris {

AudioSourceCase::AudioSourceCase() {
    Engine::GameObject* object = Engine::GameObject::Create(OBJECT_NAME);
    Engine::DontDestroyOnLoad(object);
    gameObject = object;

    auto* source = object->AddComponent<Engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetMaxDistance(AudioController::MaxDistance());
    source->SetSpread(AudioController::Spread());
    source->SetRolloffMode(Engine::AudioRolloffMode::Custom);
    source->SetCustomRolloffCurve(AudioController::RolloffCurve());
    audioSource = source;
}

void AudioSourceCase::Play(const std::shared_ptr<Engine::AudioClip>& clip, float volume, AudioType type) {
    // Stored for OverrideVolume. A clip volume of 0.5 at a type volume of 0.8 plays at 0.4;
    // lowering the type volume to 0.2 then gives 0.1.
    audioType = type;
    clipVolume = volume;
    Engine::AudioSource* source = AudioSource();
    if (!source) {
        return;
    }
    source->SetClip(clip);
    source->SetVolume(AudioController::GetVolume(type) * clipVolume);
    source->Play();
}

void AudioSourceCase::OverrideVolume(AudioType type, float volume) {
    // Idle sources can be skipped because Play reads the type volume afresh.
    if (IsPlaying() && audioType == type) {
        AudioSource()->SetVolume(clipVolume * volume);
    }
}

bool AudioSourceCase::IsPlaying() const {
    const Engine::AudioSource* source = AudioSource();
    return source && source->isPlaying();
}

}  // namespace Lumaris

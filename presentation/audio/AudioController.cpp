/*
 * Runs the shared audio state: the source pool, the listener, the 3D defaults and the volume per
 * type. A sound goes through PrepareSource, which takes an idle pooled source and sets its blend
 * and pitch, and then through the source case, which applies the type volume and starts it.
 * SetVolume updates playing sources and the stored value, then tells subscribers. Everything is
 * static, so Init must run before use and UnloadStatic clears the references and volumes at the
 * end.
 */
#include "presentation/audio/AudioController.h"

#include "core/save/SaveController.h"
#include "engine/platform/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Lumaris {

OnVolumeChangedCallback AudioController::VolumeChanged;
std::vector<AudioSourceCase> AudioController::audioSourcesPool;
const AudioClips* AudioController::audioClips = nullptr;
Engine::Ref<Engine::AudioListener> AudioController::audioListener;
std::shared_ptr<AudioSave> AudioController::save;
float AudioController::maxDistance = 30.0f;
float AudioController::spread = 180.0f;
// Falls in a straight line from 1 at the start to 0 at the end, for example 0.5 halfway.
Engine::AnimationCurve AudioController::rolloffCurve = Engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
std::map<AudioType, float> AudioController::volumeDictionary;

void AudioController::Init(const AudioClips* clips, int audioSourcesPoolSize) {
    // Returns before anything is changed, so a failed call leaves the pool, listener and volumes
    // as they were.
    if (!clips) {
        Engine::Debug::LogError(
            "[AudioController]: Audio Clips is NULL! Please assign audio clips scriptable on Audio "
            "Controller "
            "script.");
        return;
    }
    save = SaveController::GetSaveObject<AudioSave>("audio");
    volumeDictionary.clear();
    if (save) {
        for (const VolumeData& data : save->VolumeDatas) {
            // Keeps the first entry if the save holds a type twice. Types missing from the save
            // get no entry and read as 1.
            volumeDictionary.emplace(data.audioType, data.volume);
        }
    }
    CreateListener();
    audioClips = clips;
    audioSourcesPool.clear();
    for (int i = 0; i < audioSourcesPoolSize; ++i) {
        // Constructing a case creates its scene object and copies the current 3D defaults, so
        // overrides must be set before this loop to reach the initial pool.
        audioSourcesPool.emplace_back();
    }
}

void AudioController::OverrideDefault3DAudioSettings(float newMaxDistance, float newSpread,
                                                     const Engine::AnimationCurve& newRolloffCurve) {
    // Existing sources keep the values they were built with.
    maxDistance = newMaxDistance;
    spread = newSpread;
    rolloffCurve = newRolloffCurve;
}

void AudioController::CreateListener() {
    // The reference also tests false once the listener object is destroyed, in which case a new
    // one is made.
    if (audioListener) {
        return;
    }
    Engine::GameObject* object = Engine::GameObject::Create(LISTENER_NAME);
    object->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    Engine::DontDestroyOnLoad(object);
    audioListener = object->AddComponent<Engine::AudioListener>();
}

// Returns the first source that is not playing and grows the pool when all are busy: with 4
// playing, a fifth sound adds a fifth source, which stays for reuse. Growth can move the vector's
// elements, so use the returned reference at once and do not store it.
AudioSourceCase& AudioController::TakeSource() {
    for (AudioSourceCase& sourceCase : audioSourcesPool) {
        if (!sourceCase.IsPlaying()) {
            return sourceCase;
        }
    }
    return audioSourcesPool.emplace_back();
}

AudioSourceCase* AudioController::PrepareSource(const std::shared_ptr<Engine::AudioClip>& clip,
                                                float spatialBlend, float pitch) {
    if (!clip) {
        // Nothing could be heard, so no source is taken from the pool.
        Engine::Debug::LogError("[AudioController]: Audio clip is null");
        return nullptr;
    }
    AudioSourceCase& sourceCase = TakeSource();
    if (Engine::AudioSource* source = sourceCase.AudioSource()) {
        // Set on every play because a reused source still carries the blend and pitch of its
        // previous sound. A blend of 0 is 2D and 1 is 3D.
        source->SetSpatialBlend(spatialBlend);
        source->SetPitch(pitch);
    }
    return &sourceCase;
}

void AudioController::PlaySound(const std::shared_ptr<Engine::AudioClip>& clip, float volumePercentage,
                                float pitch, float /*minDelay*/) {
    if (AudioSourceCase* sourceCase = PrepareSource(clip, 0.0f, pitch)) {
        sourceCase->Play(clip, volumePercentage, AudioType::Sound);
    }
}

void AudioController::PlaySound(const std::shared_ptr<Engine::AudioClip>& clip,
                                const Engine::Vector3& position, float volumePercentage, float pitch,
                                float /*minDelay*/) {
    if (AudioSourceCase* sourceCase = PrepareSource(clip, 1.0f, pitch)) {
        // Moved before playback starts, so the sound does not begin at the place of the previous
        // one.
        if (Engine::GameObject* object = sourceCase->GameObject()) {
            object->transform()->SetPosition(position);
        }
        sourceCase->Play(clip, volumePercentage, AudioType::Sound);
    }
}

void AudioController::SetVolume(AudioType type, float volume) {
    for (AudioSourceCase& sourceCase : audioSourcesPool) {
        sourceCase.OverrideVolume(type, volume);
    }
    // Stored before the event is raised, so a subscriber that calls GetVolume already gets the new
    // value. The save object also reads it from here when it is flushed.
    volumeDictionary[type] = volume;
    SaveController::MarkAsSaveIsRequired();
    VolumeChanged.Invoke(type, volume);
}

float AudioController::GetVolume(AudioType type) {
    const auto found = volumeDictionary.find(type);
    // Uses find, not the index operator, which would insert a volume of 0 for an unknown type.
    return found != volumeDictionary.end() ? found->second : 1.0f;
}

bool AudioController::IsAudioTypeActive(AudioType type) {
    return GetVolume(type) == 1.0f;
}

Engine::Transform* AudioController::AttachAudioListener(Engine::Transform* parent) {
    CreateListener();
    Engine::Transform* listener = audioListener->transform();
    // Parented first, because the local position and rotation below are relative to the new
    // parent.
    listener->SetParent(parent);
    listener->SetLocalPosition({0.0f, 0.0f, 0.0f});
    listener->SetLocalRotation(Engine::kIdentityRotation);
    return listener;
}

void AudioController::ResetAudioLisenerParent() {
    if (!audioListener) {
        return;
    }
    Engine::Transform* listener = audioListener->transform();
    // Detached from its parent before being marked again to persist across scene loads.
    listener->SetParent(nullptr);
    Engine::DontDestroyOnLoad(listener->gameObject());
}

void AudioController::ReleaseSources() {
    for (AudioSourceCase& sourceCase : audioSourcesPool) {
        if (sourceCase.IsPlaying()) {
            // IsPlaying is true only with a live source, so the pointer needs no check of its own.
            sourceCase.AudioSource()->Stop();
        }
    }
}

void AudioController::UnloadStatic() {
    // The objects live across scene loads: left behind, the next Init would add a second listener and
    // a second pool.
    for (const AudioSourceCase& sourceCase : audioSourcesPool) {
        if (Engine::GameObject* object = sourceCase.GameObject()) {
            Engine::Destroy(object);
        }
    }
    // Comes after the loop because clearing the pool drops just the references and does not
    // destroy the objects.
    audioSourcesPool.clear();
    audioClips = nullptr;
    if (audioListener) {
        Engine::Destroy(audioListener->gameObject());
    }
    audioListener.Reset();
    save.reset();
    // Removes all subscribers at once; handlers must be initialised again to follow later volume
    // changes.
    VolumeChanged.Clear();
    volumeDictionary.clear();
}

}  // namespace Lumaris

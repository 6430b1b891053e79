#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "presentation/audio/AudioType.h"

namespace Lumaris {

// One pooled source on its own object "[AUDIO SOURCE OBJECT]", kept across scene loads.
class AudioSourceCase {
public:
    static constexpr const char* OBJECT_NAME = "[AUDIO SOURCE OBJECT]";

    // Makes the object and its source with the controller's current 3D defaults.
    AudioSourceCase();

    // Plays the clip at the type's volume times `clipVolume`.
    void Play(const std::shared_ptr<Engine::AudioClip>& clip, float clipVolume,
              AudioType type = AudioType::Sound);
    // A playing sound of `type` changes to its clip volume times `volume`.
    void OverrideVolume(AudioType type, float volume);
    bool IsPlaying() const;

    // Null once the object is gone.
    Engine::AudioSource* AudioSource() const { return audioSource.Get(); }
    Engine::GameObject* GameObject() const { return gameObject.Get(); }
    AudioType Type() const { return audioType; }
    float ClipVolume() const { return clipVolume; }

private:
    Engine::Ref<Engine::AudioSource> audioSource;
    AudioType audioType = AudioType::Sound;
    float clipVolume = 1.0f;
    Engine::Ref<Engine::GameObject> gameObject;
};

}  // namespace Lumaris

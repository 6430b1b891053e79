#pragma once

#include <functional>

#include "core/tween/TweenHandle.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "presentation/audio/AudioType.h"

namespace Lumaris {

// A looping music player on the object of its audio source. One music source is active at a time:
// activating one silences the previous one and fades the new one in.
class MusicSource : public Engine::Behaviour {
public:
    static constexpr float DEFAULT_FADE_DURATION = 0.3f;

    bool activateAutomatically = false;

    void Awake() override;
    void OnDestroy() override;

    void Init();
    void Activate();
    void SetAsDefault();
    // The source plays at the music volume times `volume` times its own editor volume.
    void SetVolume(float volume);
    void Fade(float value, float duration, float delay = 0.0f, std::function<void()> onComplete = {});
    bool IsActive() const;
    void Unload();

    Engine::AudioSource* AudioSource() const { return audioSource.Get(); }
    float VolumeMultiplier() const { return volumeMultiplier; }

    static void ActivateDefault();
    static MusicSource* ActiveMusicSource() { return activeMusicSource.Get(); }
    static void UnloadStatic();

private:
    void OnVolumeChanged(AudioType type, float volume);
    void Subscribe();
    void Unsubscribe();

    Engine::Ref<Engine::AudioSource> audioSource;
    TweenCaseHandle fadeTweenCase;
    float volumeMultiplier = 0.3f;
    bool subscribed = false;

    static Engine::Ref<MusicSource> defaultMusicSource;
    static Engine::Ref<MusicSource> activeMusicSource;
};

IRONPACT_REFLECT(MusicSource, activateAutomatically)

}  // namespace Lumaris

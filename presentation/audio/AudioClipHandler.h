#pragma once

#include <limits>
#include <memory>

#include "core/tween/TweenHandle.h"
#include "core/utils/DuoFloat.h"
#include "engine/assets/ObjectRefJson.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Types.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Ref.h"
#include "presentation/audio/AudioType.h"

namespace Lumaris {

// The settings for one sound of a component: plain play through the controller, or with a minimum
// delay between plays, a pitch that rises over quick repeats and an own source.
class AudioClipHandler {
public:
    AudioType audioType = AudioType::Sound;
    float clipVolume = 1.0f;
    bool advancedSettings = false;
    float minDelay = 0.0f;
    bool dynamicPitch = false;
    DuoFloat pitchRange{0.8f, 1.2f};
    int pitchSteps = 10;
    float pitchResetTime = 1.0f;
    Engine::Ref<Engine::AudioSource> customAudioSource;

    AudioClipHandler() = default;
    AudioClipHandler(const AudioClipHandler& other);
    AudioClipHandler& operator=(const AudioClipHandler& other);
    ~AudioClipHandler();

    void Init();
    void Unload();
    void Play(const std::shared_ptr<Engine::AudioClip>& clip);
    void Play(const std::shared_ptr<Engine::AudioClip>& clip, const Engine::Vector3& position);
    // Fades the own source's clip volume; none without advanced settings or an own source.
    TweenCaseHandle DoVolume(float volume, float duration);
    void StopPlaying();

private:
    void Play(const std::shared_ptr<Engine::AudioClip>& clip, const Engine::Vector3* position);
    // False when the call comes sooner than `minDelay` after the last one.
    bool PassesDelay(float now);
    float NextPitch(float now);
    void PlayOnCustomSource(const std::shared_ptr<Engine::AudioClip>& clip, float pitch);
    void OnVolumeChanged(AudioType type, float volume);

    float lastPlayedTime = std::numeric_limits<float>::lowest();
    int currentPitchStep = 0;
    float lastPitchStepTime = 0.0f;
    TweenCaseHandle volumeCase;
    int volumeSubscription = 0;
};

IRONPACT_REFLECT(AudioClipHandler, audioType, clipVolume, advancedSettings, minDelay, dynamicPitch,
                 pitchRange, pitchSteps, pitchResetTime, customAudioSource)

}  // namespace Lumaris

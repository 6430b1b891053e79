#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Types.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "presentation/audio/AudioClips.h"
#include "presentation/audio/AudioSave.h"
#include "presentation/audio/AudioSourceCase.h"
#include "presentation/audio/AudioType.h"

namespace Lumaris {

using OnVolumeChangedCallback = Engine::Event<AudioType, float>;

// Plays every short sound on a pool of reused sources and keeps one saved volume per audio type.
class AudioController {
public:
    static constexpr const char* LISTENER_NAME = "[AUDIO LISTENER]";

    static void Init(const AudioClips* audioClips, int audioSourcesPoolSize);
    // Replaces the 3D defaults of sources created afterwards.
    static void OverrideDefault3DAudioSettings(float maxDistance, float spread,
                                               const Engine::AnimationCurve& rolloffCurve);

    // A 2D sound. `minDelay` is accepted and has no effect.
    static void PlaySound(const std::shared_ptr<Engine::AudioClip>& clip, float volumePercentage = 1.0f,
                          float pitch = 1.0f, float minDelay = 0.0f);
    // A 3D sound at a world position.
    static void PlaySound(const std::shared_ptr<Engine::AudioClip>& clip, const Engine::Vector3& position,
                          float volumePercentage = 1.0f, float pitch = 1.0f, float minDelay = 0.0f);

    static void SetVolume(AudioType type, float volume);
    // 1 for a type without a stored volume.
    static float GetVolume(AudioType type);
    // The volume is exactly 1.
    static bool IsAudioTypeActive(AudioType type);

    static const AudioClips* Clips() { return audioClips; }
    static Engine::AudioListener* AudioListener() { return audioListener.Get(); }
    static const std::vector<AudioSourceCase>& AudioSourcesPool() { return audioSourcesPool; }
    static float MaxDistance() { return maxDistance; }
    static float Spread() { return spread; }
    static const Engine::AnimationCurve& RolloffCurve() { return rolloffCurve; }

    // Parents the listener (made when missing) under `parent` at its origin; returns its transform.
    static Engine::Transform* AttachAudioListener(Engine::Transform* parent);
    static void ResetAudioLisenerParent();
    // Stops every playing pooled source.
    static void ReleaseSources();
    static void UnloadStatic();

    static OnVolumeChangedCallback VolumeChanged;

private:
    static void CreateListener();
    static AudioSourceCase& TakeSource();
    static AudioSourceCase* PrepareSource(const std::shared_ptr<Engine::AudioClip>& clip, float spatialBlend,
                                          float pitch);

    static std::vector<AudioSourceCase> audioSourcesPool;
    static const AudioClips* audioClips;
    static Engine::Ref<Engine::AudioListener> audioListener;
    static std::shared_ptr<AudioSave> save;
    static float maxDistance;
    static float spread;
    static Engine::AnimationCurve rolloffCurve;
    static std::map<AudioType, float> volumeDictionary;
};

}  // namespace Lumaris

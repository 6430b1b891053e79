#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipJson.h"
#include "engine/math/AnimationCurve.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

// How a 3D sound fades with distance from the listener.
enum class AudioRolloffMode { Logarithmic = 0, Linear = 1, Custom = 2 };

// Plays a clip. With spatial blend 0 the sound is 2D (centred, no distance fade); above 0 it is panned
// from the listener's point of view and faded by the rolloff, mixed with the unfaded level by the blend.
// Without an audio device the source keeps time as if it played, so game logic does not change.
class AudioSource : public Behaviour {
public:
    AudioSource();
    ~AudioSource() override;

    void OnEnable() override;
    void OnDisable() override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // A different clip stops the sound that plays.
    void SetClip(std::shared_ptr<AudioClip> clip);
    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to 0..1
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);  // speed and frequency factor, not below 0
    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    // Plays the clip when the source becomes enabled.
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    float spatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float blend);  // 0 (2D) .. 1 (3D)
    float minDistance() const { return minDistance_; }
    void SetMinDistance(float distance);
    float maxDistance() const { return maxDistance_; }
    void SetMaxDistance(float distance);
    // Degrees the sound covers around the listener: 0 a point, 360 all around.
    float spread() const { return spread_; }
    void SetSpread(float degrees);
    AudioRolloffMode rolloffMode() const { return rolloffMode_; }
    void SetRolloffMode(AudioRolloffMode mode);
    // Gain by distance divided by maxDistance (0..1), read in Custom mode.
    const AnimationCurve& customRolloffCurve() const { return customRolloffCurve_; }
    void SetCustomRolloffCurve(AnimationCurve curve);

    // Starts the clip from its beginning (restarts it when it plays).
    void Play();
    void Stop();
    bool isPlaying() const;
    // Seconds into the clip of the sound that plays (0 when stopped).
    float time() const;

    // The level the mixer gives the sound now: volume times the distance fade.
    float currentGain() const;
    // Sends gain and placement relative to the listener to the device.
    void UpdateMix();

private:
    // The values templates and scenes may set.
    friend auto IronpactFields(TypeTag<AudioSource>) {
        return FieldList(Field("clip", &AudioSource::clip_), Field("volume", &AudioSource::volume_),
                         Field("pitch", &AudioSource::pitch_), Field("loop", &AudioSource::loop_),
                         Field("playOnAwake", &AudioSource::playOnAwake_),
                         Field("spatialBlend", &AudioSource::spatialBlend_),
                         Field("minDistance", &AudioSource::minDistance_),
                         Field("maxDistance", &AudioSource::maxDistance_),
                         Field("spread", &AudioSource::spread_));
    }

    bool EnsureDeviceSource();
    bool HasDeviceSource() const;
    void ReleaseDeviceSource();
    float RolloffGain(float distance) const;

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool playOnAwake_ = true;
    float spatialBlend_ = 0.0f;
    float minDistance_ = 1.0f;
    float maxDistance_ = 500.0f;
    float spread_ = 0.0f;
    AudioRolloffMode rolloffMode_ = AudioRolloffMode::Logarithmic;
    AnimationCurve customRolloffCurve_ = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);

    std::uint32_t source_ = 0;
    std::uint32_t sourceGeneration_ = 0;
    // Playback kept by the clock when there is no device.
    bool silentPlaying_ = false;
    double silentStart_ = 0.0;
};

}  // namespace Engine

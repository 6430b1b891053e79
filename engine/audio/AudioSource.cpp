/*
 * Plays a clip through an OpenAL source, or keeps time by the clock when no device source or
 * buffer can be had. Distance fade and direction are computed here, not by OpenAL: UpdateMix sends
 * a finished gain and a direction relative to the listener. Sources register on construction, and
 * one shared frame hook refreshes the playing ones. Play creates the OpenAL source on demand and
 * sends the stored settings to it, so the setters also work before there is one.
 */
#include "engine/audio/AudioSource.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/platform/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

constexpr float kMaxPitch = 255.0f;  // the mixer's upper limit
constexpr float kMaxRadius = 1.0e6f;
constexpr float kPi = 3.14159265f;

// Every source, so the frame can refresh the mix of the playing ones after all movement is done.
struct SourceRegistry {
    std::vector<AudioSource*> sources;
    // Zero means that no hook is registered.
    int hook = 0;
};

SourceRegistry& Registry() {
    static SourceRegistry registry;
    return registry;
}

void RefreshPlayingSources() {
    for (AudioSource* source : Registry().sources) {
        if (source->isPlaying()) {
            source->UpdateMix();
        }
    }
}

void Join(AudioSource* source) {
    SourceRegistry& registry = Registry();
    registry.sources.push_back(source);
    // The first source installs the hook for all of them, and Leave removes it with the last.
    if (registry.sources.size() == 1) {
        registry.hook = Runtime::AddHook(FramePhase::AfterLateUpdate, RefreshPlayingSources);
    }
}

void Leave(AudioSource* source) {
    SourceRegistry& registry = Registry();
    std::erase(registry.sources, source);
    if (registry.sources.empty() && registry.hook != 0) {
        Runtime::RemoveHook(registry.hook);
        registry.hook = 0;
    }
}

// The listener's pose; the world origin without a listener.
struct ListenerPose {
    Vector3 position{0.0f};
    Quaternion rotation = kIdentityRotation;
};

ListenerPose CurrentListener() {
    ListenerPose pose;
    if (const AudioListener* listener = AudioListener::active()) {
        pose.position = listener->transform()->position();
        pose.rotation = listener->transform()->rotation();
    }
    return pose;
}

// The device's spread for a source at distance 1 is 2·asin(radius) up to half a turn and
// 2π − 2·asin(1/radius) beyond, so both halves invert to radius = sin(S/2) or 1/sin(S/2).
float RadiusForSpread(float degrees) {
    if (degrees <= 0.0f) {
        return 0.0f;
    }
    // A spread of 60 gives sin(30°) = 0.5; 300 gives sin(150°) = 0.5 again, which the wide case
    // turns into 1 / 0.5 = 2. At 180 both formulas give 1, so the radius grows without a jump.
    const float half = std::sin(degrees * 0.5f * kPi / 180.0f);
    if (degrees <= 180.0f) {
        return half;
    }
    // Towards 360 degrees the sine falls to zero, so the radius is capped instead of dividing by
    // it.
    return half > 1.0f / kMaxRadius ? 1.0f / half : kMaxRadius;
}

bool DeviceHasSourceRadius() {
    return alIsExtensionPresent("AL_EXT_SOURCE_RADIUS") == AL_TRUE;
}

}  // namespace

AudioSource::AudioSource() {
    Join(this);
}

AudioSource::~AudioSource() {
    Leave(this);
    ReleaseDeviceSource();
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) {
        return;
    }
    // OpenAL rejects a buffer change on a playing source, so the sound stops first. The old buffer
    // is detached while clip_ still holds its clip, because OpenAL does not delete a buffer that a
    // source uses.
    Stop();
    if (HasDeviceSource()) {
        alSourcei(source_, AL_BUFFER, 0);
    }
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    UpdateMix();
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = std::clamp(pitch, 0.0f, kMaxPitch);
    if (HasDeviceSource()) {
        alSourcef(source_, AL_PITCH, pitch_);
    }
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (HasDeviceSource()) {
        alSourcei(source_, AL_LOOPING, loop_ ? AL_TRUE : AL_FALSE);
    }
}

void AudioSource::SetSpatialBlend(float blend) {
    spatialBlend_ = std::clamp(blend, 0.0f, 1.0f);
    UpdateMix();
}

void AudioSource::SetMinDistance(float distance) {
    minDistance_ = std::max(distance, 0.0f);
    UpdateMix();
}

void AudioSource::SetMaxDistance(float distance) {
    maxDistance_ = std::max(distance, 0.0f);
    UpdateMix();
}

void AudioSource::SetSpread(float degrees) {
    spread_ = std::clamp(degrees, 0.0f, 360.0f);
    UpdateMix();
}

void AudioSource::SetRolloffMode(AudioRolloffMode mode) {
    rolloffMode_ = mode;
    UpdateMix();
}

void AudioSource::SetCustomRolloffCurve(AnimationCurve curve) {
    customRolloffCurve_ = std::move(curve);
    UpdateMix();
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        Debug::LogWarning("Can not play a disabled audio source");
        return;
    }
    Stop();
    if (!clip_) {
        return;
    }
    // Without a source or a buffer, the start time stands in for playback, and isPlaying and time
    // work from it.
    if (!EnsureDeviceSource() || clip_->Buffer() == 0) {
        silentPlaying_ = true;
        silentStart_ = Time::realtimeSinceStartup();
        return;
    }
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(clip_->Buffer()));
    alSourcef(source_, AL_PITCH, pitch_);
    alSourcei(source_, AL_LOOPING, loop_ ? AL_TRUE : AL_FALSE);
    // The mix is set before the start, so the sound does not begin with an old gain or position.
    UpdateMix();
    alSourcePlay(source_);
}

void AudioSource::Stop() {
    silentPlaying_ = false;
    if (HasDeviceSource()) {
        alSourceStop(source_);
    }
}

bool AudioSource::isPlaying() const {
    if (silentPlaying_) {
        if (loop_) {
            return true;
        }
        // The flag stays set when the clip runs out, so the end is found from the clock scaled by
        // pitch: a 3 second clip at pitch 2 ends after 1.5 seconds.
        const double elapsed = Time::realtimeSinceStartup() - silentStart_;
        return clip_ && elapsed * pitch_ < clip_->length();
    }
    if (!HasDeviceSource()) {
        return false;
    }
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

float AudioSource::time() const {
    if (!isPlaying() || !clip_) {
        return 0.0f;
    }
    if (silentPlaying_) {
        const double elapsed = (Time::realtimeSinceStartup() - silentStart_) * pitch_;
        const double length = clip_->length();
        // A looping clip wraps: 5 seconds into a 2 second clip reads 1. The length test keeps a
        // zero length out of fmod.
        return static_cast<float>(loop_ && length > 0.0 ? std::fmod(elapsed, length) : elapsed);
    }
    ALfloat seconds = 0.0f;
    alGetSourcef(source_, AL_SEC_OFFSET, &seconds);
    return seconds;
}

float AudioSource::currentGain() const {
    if (spatialBlend_ <= 0.0f) {
        return volume_;
    }
    const ListenerPose listener = CurrentListener();
    const float distance = glm::length(transform()->position() - listener.position);
    // The blend moves from no fade to the full rolloff: a rolloff gain of 0.2 at blend 0.5 gives 1
    // + (0.2 - 1) * 0.5 = 0.6.
    const float fade = 1.0f + (RolloffGain(distance) - 1.0f) * spatialBlend_;
    return volume_ * fade;
}

void AudioSource::UpdateMix() {
    if (!HasDeviceSource()) {
        return;
    }
    alSourcef(source_, AL_GAIN, currentGain());
    Vector3 direction{0.0f};
    float radius = 0.0f;
    if (spatialBlend_ > 0.0f) {
        const ListenerPose listener = CurrentListener();
        const Vector3 offset =
            glm::inverse(listener.rotation) * (transform()->position() - listener.position);
        // A source at the listener's place has no direction to normalise, so it stays centred with
        // radius 0. Elsewhere the unit length matters, because RadiusForSpread assumes a distance
        // of 1.
        if (glm::length(offset) > 1e-5f) {
            direction = glm::normalize(offset);
            radius = RadiusForSpread(spread_);
        }
    }
    // The device's frame is right-handed with the listener facing −Z; ours faces +Z.
    alSource3f(source_, AL_POSITION, direction.x, direction.y, -direction.z);
    if (DeviceHasSourceRadius()) {
        alSourcef(source_, AL_SOURCE_RADIUS, radius);
    }
}

float AudioSource::RolloffGain(float distance) const {
    switch (rolloffMode_) {
        case AudioRolloffMode::Linear: {
            if (distance <= minDistance_) {
                return 1.0f;
            }
            // With a minimum of 10 and a maximum of 110, distance 60 gives 1 - 50 / 100 = 0.5. An
            // empty or reversed range drops straight to 0 past the minimum.
            const float range = maxDistance_ - minDistance_;
            return range > 0.0f ? std::clamp(1.0f - (distance - minDistance_) / range, 0.0f, 1.0f) : 0.0f;
        }
        case AudioRolloffMode::Custom: {
            const float fraction = maxDistance_ > 0.0f ? distance / maxDistance_ : 1.0f;
            return std::clamp(customRolloffCurve_.Evaluate(fraction), 0.0f, 1.0f);
        }
        case AudioRolloffMode::Logarithmic:
            break;
    }
    // Inverse distance, held at its value at the maximum distance beyond it.
    const float clamped = std::min(distance, std::max(maxDistance_, minDistance_));
    // With the default distances 1 and 500, distance 4 gives 0.25 and distance 1000 gives 1 / 500
    // = 0.002.
    return clamped <= minDistance_ || clamped <= 0.0f ? 1.0f : minDistance_ / clamped;
}

bool AudioSource::HasDeviceSource() const {
    // A source made under an earlier device generation is treated as absent, so it is neither used
    // nor deleted.
    return source_ != 0 && AudioDevice::IsOpen() && sourceGeneration_ == AudioDevice::Generation();
}

bool AudioSource::EnsureDeviceSource() {
    if (HasDeviceSource()) {
        return true;
    }
    source_ = 0;
    if (!AudioDevice::EnsureOpen()) {
        return false;
    }
    // Clears any older error, so the check below reports only on alGenSources.
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) {
        return false;  // the device's source limit: this one keeps time silently
    }
    source_ = source;
    sourceGeneration_ = AudioDevice::Generation();
    // Positions count from the listener, and OpenAL's own distance fade is off because currentGain
    // already contains the fade; otherwise it would apply twice.
    alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(source_, AL_ROLLOFF_FACTOR, 0.0f);
    return true;
}

void AudioSource::ReleaseDeviceSource() {
    if (HasDeviceSource()) {
        const ALuint source = source_;
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, 0);
        alDeleteSources(1, &source);
    }
    source_ = 0;
}

}  // namespace Engine

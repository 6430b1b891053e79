/*
 * Plays a component's sound either straight through the controller or, with advanced settings,
 * through a delay check, a pitch choice and then an own source or the controller's pool. Init
 * subscribes to the controller's volume changes so that an own source follows them, and Unload
 * undoes this and ends a running fade. Both the subscription and the fade capture `this`, so they
 * must not outlive the object; the destructor therefore unloads. Volumes multiply: a type volume
 * of 0.5 and a clip volume of 0.8 give 0.4 on the own source.
 */
#include "presentation/audio/AudioClipHandler.h"

#include "core/tween/Tween.h"
#include "engine/scene/Time.h"
#include "presentation/audio/AudioController.h"

namespace Lumaris {

// Copies take the settings only: a copy is subscribed once it is initialised itself.
AudioClipHandler::AudioClipHandler(const AudioClipHandler& other)
    : audioType(other.audioType),
      clipVolume(other.clipVolume),
      advancedSettings(other.advancedSettings),
      minDelay(other.minDelay),
      dynamicPitch(other.dynamicPitch),
      pitchRange(other.pitchRange),
      pitchSteps(other.pitchSteps),
      pitchResetTime(other.pitchResetTime),
      customAudioSource(other.customAudioSource) {}

AudioClipHandler& AudioClipHandler::operator=(const AudioClipHandler& other) {
    if (this != &other) {
        // Drops the subscription and fade made under the old settings; after an assignment Init
        // must be called again before volume changes are followed.
        Unload();
        audioType = other.audioType;
        clipVolume = other.clipVolume;
        advancedSettings = other.advancedSettings;
        minDelay = other.minDelay;
        dynamicPitch = other.dynamicPitch;
        pitchRange = other.pitchRange;
        pitchSteps = other.pitchSteps;
        pitchResetTime = other.pitchResetTime;
        customAudioSource = other.customAudioSource;
    }
    return *this;
}

AudioClipHandler::~AudioClipHandler() {
    Unload();
}

void AudioClipHandler::Init() {
    // Makes a repeated Init harmless: without it the first subscription would stay registered with
    // its id lost.
    Unload();
    volumeSubscription = AudioController::VolumeChanged.Add(
        [this](AudioType type, float volume) { OnVolumeChanged(type, volume); });
    // The lowest float lets the first play pass whatever the minimum delay is.
    lastPlayedTime = std::numeric_limits<float>::lowest();
}

void AudioClipHandler::Unload() {
    // An id of 0 stands for not subscribed, so Unload can be called repeatedly.
    if (volumeSubscription != 0) {
        AudioController::VolumeChanged.Remove(volumeSubscription);
        volumeSubscription = 0;
    }
    volumeCase.KillActive();
}

void AudioClipHandler::Play(const std::shared_ptr<Engine::AudioClip>& clip) {
    Play(clip, nullptr);
}

void AudioClipHandler::Play(const std::shared_ptr<Engine::AudioClip>& clip, const Engine::Vector3& position) {
    Play(clip, &position);
}

// Shared path of both public overloads; a null position means a 2D sound. An own source takes
// precedence, and the position is then not used.
void AudioClipHandler::Play(const std::shared_ptr<Engine::AudioClip>& clip, const Engine::Vector3* position) {
    if (!advancedSettings) {
        position ? AudioController::PlaySound(clip, *position, clipVolume, 1.0f)
                 : AudioController::PlaySound(clip, clipVolume, 1.0f);
        return;
    }
    const auto now = static_cast<float>(Engine::Time::time);
    // Checked before the pitch is chosen, so a rejected play does not move the pitch on.
    if (!PassesDelay(now)) {
        return;
    }
    const float pitch = NextPitch(now);
    if (customAudioSource) {
        PlayOnCustomSource(clip, pitch);
    } else if (position) {
        AudioController::PlaySound(clip, *position, clipVolume, pitch);
    } else {
        AudioController::PlaySound(clip, clipVolume, pitch);
    }
}

bool AudioClipHandler::PassesDelay(float now) {
    if (now < lastPlayedTime + minDelay) {
        return false;
    }
    // Written only for accepted plays. With a delay of 0.2 and a play at 10.0, a call at 10.1 is
    // refused and one at 10.25 passes, since the refused call did not extend the wait.
    lastPlayedTime = now;
    return true;
}

// Picks the pitch from how many plays followed each other quickly. With the default range 0.8 to
// 1.2 and 10 steps, a fresh run starts at step 0 with 0.8, and the second repeat is step 2, a
// fraction of 0.2, which gives 0.88.
float AudioClipHandler::NextPitch(float now) {
    if (!dynamicPitch) {
        return 1.0f;
    }
    ++currentPitchStep;
    if (now > lastPitchStepTime) {
        currentPitchStep = 0;
    }
    // Holds the moment the run expires, not the time of the last play; each accepted play pushes
    // it forward by the reset time.
    lastPitchStepTime = now + pitchResetTime;
    if (pitchSteps <= 0) {
        return pitchRange.Lerp(0.0f);  // no steps to climb (and no division by zero)
    }
    return pitchRange.Lerp(static_cast<float>(currentPitchStep) / static_cast<float>(pitchSteps));
}

void AudioClipHandler::PlayOnCustomSource(const std::shared_ptr<Engine::AudioClip>& clip, float pitch) {
    Engine::AudioSource* source = customAudioSource.Get();
    source->SetClip(clip);
    source->SetVolume(AudioController::GetVolume(audioType) * clipVolume);
    source->SetPitch(pitch);
    source->Play();
}

void AudioClipHandler::OnVolumeChanged(AudioType type, float volume) {
    // Changes of other types are ignored. The clip volume stays untouched and is multiplied in
    // again, so repeated changes do not accumulate.
    if (type == audioType && customAudioSource) {
        customAudioSource->SetVolume(clipVolume * volume);
    }
}

TweenCaseHandle AudioClipHandler::DoVolume(float volume, float duration) {
    if (!advancedSettings || !customAudioSource) {
        return {};
    }
    // Ends the previous fade first, as two fades would both write the clip volume.
    volumeCase.KillActive();
    volumeCase = Tween::DoFloat(clipVolume, volume, duration, [this](float value) {
        clipVolume = value;
        // Looked up on every step because the source can disappear during the fade; the clip
        // volume still moves on.
        if (Engine::AudioSource* source = customAudioSource.Get()) {
            source->SetVolume(AudioController::GetVolume(audioType) * clipVolume);
        }
    });
    return volumeCase;
}

void AudioClipHandler::StopPlaying() {
    if (advancedSettings && customAudioSource) {
        customAudioSource->Stop();
    }
}

}  // namespace Lumaris

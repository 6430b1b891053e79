/*
 * Switches volume between 1 and 0 for one audio type or, when universal, for the list that Init
 * fills. A click sets the volume and leaves the redraw to OnVolumeChanged, which reads the state
 * back from the audio service, so toggles that cover the same type stay in step.
 */
#include "presentation/settings/SettingsSoundToggleButton.h"

#include <algorithm>

#include "presentation/audio/AudioController.h"
#include "presentation/settings/SettingsSounds.h"

namespace Lumaris {

std::string SettingsSoundToggleButton::MissingReference() const {
    return MissingStateImage(imageRef);
}

void SettingsSoundToggleButton::Init() {
    if (universal) {
        availableAudioTypes.assign(ALL_AUDIO_TYPES.begin(), ALL_AUDIO_TYPES.end());
    }
}

void SettingsSoundToggleButton::OnEnable() {
    isActive = GetState();
    Redraw();
    AudioController::VolumeChanged.Add(this, &SettingsSoundToggleButton::OnVolumeChanged);
}

void SettingsSoundToggleButton::OnDisable() {
    AudioController::VolumeChanged.Remove(this, &SettingsSoundToggleButton::OnVolumeChanged);
}

void SettingsSoundToggleButton::OnClick() {
    isActive = !isActive;
    SetState(isActive);
    PlayButtonSound();
}

bool SettingsSoundToggleButton::GetState() const {
    // One silent type is enough to make a universal toggle read as off, and the next click then
    // sets every type to 1. An empty list would read as on, so Init has to fill it first.
    if (universal) {
        return std::all_of(availableAudioTypes.begin(), availableAudioTypes.end(),
                           [](AudioType listed) { return AudioController::IsAudioTypeActive(listed); });
    }
    return AudioController::IsAudioTypeActive(type);
}

void SettingsSoundToggleButton::SetState(bool state) {
    // Fixed before the loop, so a volume event that changes isActive midway cannot alter what the
    // remaining types get.
    const float volume = state ? 1.0f : 0.0f;
    if (universal) {
        for (AudioType listed : availableAudioTypes) {
            AudioController::SetVolume(listed, volume);
        }
    } else {
        AudioController::SetVolume(type, volume);
    }
}

void SettingsSoundToggleButton::Redraw() {
    if (Engine::Image* image = imageRef.Get()) {
        image->SetSprite(isActive ? activeSprite : disableSprite);
    }
}

void SettingsSoundToggleButton::Select() {
    SettingsButtonBase::Select();
    ShowSelection(selectionImage.Get(), selectionFadeCase);
}

void SettingsSoundToggleButton::Deselect() {
    SettingsButtonBase::Deselect();
    HideSelection(selectionImage.Get(), selectionFadeCase);
}

void SettingsSoundToggleButton::OnVolumeChanged(AudioType changedType, float /*volume*/) {
    // A universal toggle reacts to a change of any type, since each one can alter the combined
    // state.
    if (universal || changedType == type) {
        isActive = GetState();
        Redraw();
    }
}

}  // namespace Lumaris

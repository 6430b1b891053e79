/*
 * Shows the haptic switch as one of two sprites while enabled. A click only asks the service for
 * the opposite state; the new value returns through StateChanged, which updates isActive and the
 * image, so a change made elsewhere is shown the same way.
 */
#include "presentation/settings/SettingsHapticToggleButton.h"

#include "presentation/haptic/Haptic.h"
#include "presentation/settings/SettingsSounds.h"

namespace Lumaris {

void SettingsHapticToggleButton::OnEnable() {
    // Changes made while the toggle was disabled were not heard, so the state is read afresh.
    isActive = Haptic::IsActive();
    Redraw();
    Haptic::StateChanged.Add(this, &SettingsHapticToggleButton::OnStateChanged);
}

void SettingsHapticToggleButton::OnDisable() {
    Haptic::StateChanged.Remove(this, &SettingsHapticToggleButton::OnStateChanged);
}

void SettingsHapticToggleButton::OnClick() {
    Haptic::SetIsActive(!isActive);  // the redraw comes back through StateChanged
    PlayButtonSound();
}

void SettingsHapticToggleButton::Redraw() {
    if (Engine::Image* image = imageRef.Get()) {
        image->SetSprite(isActive ? activeSprite : disableSprite);
    }
}

void SettingsHapticToggleButton::Select() {
    SettingsButtonBase::Select();
    ShowSelection(selectionImage.Get(), selectionFadeCase);
}

void SettingsHapticToggleButton::Deselect() {
    SettingsButtonBase::Deselect();
    HideSelection(selectionImage.Get(), selectionFadeCase);
}

void SettingsHapticToggleButton::OnStateChanged(bool state) {
    isActive = state;
    Redraw();
}

}  // namespace Lumaris

#pragma once

#include "presentation/audio/AudioController.h"

namespace Lumaris {

// The UI click of the settings panel's buttons; silent while the audio service has no clips.
inline void PlayButtonSound() {
    if (const AudioClips* clips = AudioController::Clips()) {
        AudioController::PlaySound(clips->buttonSound);
    }
}

}  // namespace Lumaris

/*
 * Rebuilds the saved volumes from the controller, clearing the list first so repeated flushes add
 * no duplicates.
 */
#include "presentation/audio/AudioSave.h"

#include "presentation/audio/AudioController.h"

namespace Lumaris {

void AudioSave::Flush() {
    VolumeDatas.clear();
    for (AudioType type : ALL_AUDIO_TYPES) {
        VolumeDatas.push_back(VolumeData{type, AudioController::GetVolume(type)});
    }
}

}  // namespace Lumaris

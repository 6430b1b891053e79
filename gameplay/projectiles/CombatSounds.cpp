/*
 * Takes a pointer to a member of AudioClips, such as &AudioClips::explode, and resolves it on
 * playing; an empty slot stays silent.
 */
#include "gameplay/projectiles/CombatSounds.h"

#include "presentation/audio/AudioController.h"

namespace Lumaris::Ironpact {

void CombatSounds::Play(AudioClips::Clip AudioClips::*slot, float volume) {
    if (const AudioClips* clips = AudioController::Clips(); clips && clips->*slot) {
        AudioController::PlaySound(clips->*slot, volume);
    }
}

}  // namespace Lumaris::Ironpact

#pragma once

#include <memory>

#include "presentation/audio/AudioClips.h"

namespace Lumaris::Ironpact {

// Plays one of the game's clip slots when the audio controller has its clips; a run without them (a
// test, a headless tool) is silent.
class CombatSounds {
public:
    static void Play(AudioClips::Clip AudioClips::*slot, float volume);
};

}  // namespace Lumaris::Ironpact

/*
 * Runs a gate that has two looks and opens once the room is cleared. Play switches the state and
 * the looks together; opening adds a ring and sounds, and the player's entry is passed on to the
 * level controller. The delayed door sound is held in a handle so that disabling the gate can
 * cancel it.
 */
#include "gameplay/level/GateExitPointBehaviour.h"

#include "core/tween/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "gameplay/level/LevelController.h"
#include "presentation/audio/AudioController.h"
#include "presentation/particles/RingEffectController.h"

namespace Lumaris::LevelSystem {

void GateExitPointBehaviour::Initialise() {
    Play(IDLE_STATE);
}

void GateExitPointBehaviour::OnExitActivated() {
    isExitActivated = true;
    Play(OPEN_STATE);
    Engine::Vector3 ringPosition = transform()->position();
    // The ring is set at a fixed height of 0.1, whatever the height of the gate's own origin.
    ringPosition.y = 0.1f;
    RingEffectController::SpawnEffect(ringPosition, 4.5f, 2.0f, Ease::Type::Linear);
    if (const AudioClips* clips = AudioController::Clips()) {
        AudioController::PlaySound(clips->complete, 1.0f, 1.0f);
        doorSoundCall = Tween::DelayedCall(0.15f, [] {
            // The clips are fetched again, as they may be gone by the time the 0.15 second delay
            // has passed.
            if (const AudioClips* later = AudioController::Clips()) {
                AudioController::PlaySound(later->door);
            }
        });
    }
}

void GateExitPointBehaviour::OnPlayerEnteredExit() {
    // Cleared first, so that further trigger contacts do not report the same entry again.
    isExitActivated = false;
    LevelController::OnPlayerExitLevel();
}

void GateExitPointBehaviour::Unload() {}

void GateExitPointBehaviour::OnDisable() {
    doorSoundCall.KillActive();
}

void GateExitPointBehaviour::Play(const char* stateName) {
    state = stateName;
    // State is a std::string, so this compares the text and not the pointers.
    const bool open = state == OPEN_STATE;
    if (closedLook) {
        closedLook->SetActive(!open);
    }
    if (openLook) {
        openLook->SetActive(open);
    }
}

}  // namespace Lumaris::LevelSystem

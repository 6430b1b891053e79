/*
 * Passes the jump-ending animation event to the owner's SpawnWeapon. The event is bound on
 * construction, so one that arrives before Inititalise sets an owner is ignored.
 */
#include "gameplay/character/CharacterAnimationHandler.h"

#include "gameplay/character/CharacterBehaviour.h"

namespace Lumaris::Ironpact {

CharacterAnimationHandler::CharacterAnimationHandler() {
    BindEvent(JUMP_ENDING_EVENT, [this](const Engine::AnimationEvent&) { JumpEnding(); });
}

void CharacterAnimationHandler::Inititalise(CharacterBehaviour* owner) {
    characterBehaviour = owner;
}

void CharacterAnimationHandler::JumpEnding() {
    if (CharacterBehaviour* owner = characterBehaviour.Get()) {
        owner->SpawnWeapon();
    }
}

}  // namespace Lumaris::Ironpact

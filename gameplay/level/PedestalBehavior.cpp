/*
 * Moves the live character to the marked spot; without a live character or a marked spot the call
 * does nothing.
 */
#include "gameplay/level/PedestalBehavior.h"

#include "engine/scene/Transform.h"
#include "gameplay/character/ICharacterBehaviour.h"

namespace Lumaris::LevelSystem {

void PedestalBehavior::PlaceCharacter() {
    Ironpact::ICharacterBehaviour* character = Ironpact::ICharacterBehaviour::Live();
    if (character && playerPosition) {
        character->SetPosition(playerPosition->position());
    }
}

}  // namespace Lumaris::LevelSystem

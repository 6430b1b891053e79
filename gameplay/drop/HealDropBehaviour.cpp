/*
 * Leaves a heal item pickable only while health differs from its maximum: 80 of 100 passes, 100 of
 * 100 does not.
 */
#include "gameplay/drop/HealDropBehaviour.h"

#include "gameplay/character/ICharacterBehaviour.h"

namespace Lumaris::Ironpact {

bool HealDropBehaviour::IsPickable(const ICharacterBehaviour& characterBehaviour) const {
    return characterBehaviour.CurrentHealth() != characterBehaviour.MaxHealth();
}

}  // namespace Lumaris::Ironpact

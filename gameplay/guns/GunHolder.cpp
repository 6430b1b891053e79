/*
 * Finds a character's hand points by a linear scan, returning a reference into the holder's own
 * fields, never a copy.
 */
#include "gameplay/guns/GunHolder.h"

namespace Lumaris::Ironpact {

const GunHolder::HolderData& GunHolder::GetHolderData(Ironpact::CharacterType characterType) const {
    for (const CharacterHolderData& holder : holderDataOverrides) {
        if (holder.characterType == characterType) {
            return holder;
        }
    }
    return defaultHolderData;
}

}  // namespace Lumaris::Ironpact

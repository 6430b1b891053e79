#pragma once

#include "gameplay/drop/ItemDropBehaviour.h"

namespace Lumaris::Ironpact {

// A heal item: a character at full health walks over it.
class HealDropBehaviour : public ItemDropBehaviour {
public:
    bool IsPickable(const ICharacterBehaviour& characterBehaviour) const override;
};
IRONPACT_REFLECT(HealDropBehaviour, triggerRef, useAutoPickup)

}  // namespace Lumaris::Ironpact

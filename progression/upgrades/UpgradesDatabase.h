#pragma once

#include <vector>

#include "engine/assets/RecordRef.h"
#include "engine/reflect/Reflect.h"
#include "progression/upgrades/BaseUpgrade.h"

namespace Lumaris {

// Every upgrade asset the game registers, by record id.
class UpgradesDatabase {
public:
    std::vector<Engine::RecordRef<BaseUpgrade>> upgrades;

    const std::vector<Engine::RecordRef<BaseUpgrade>>& Upgrades() const { return upgrades; }
};
IRONPACT_REFLECT(UpgradesDatabase, upgrades)

}  // namespace Lumaris

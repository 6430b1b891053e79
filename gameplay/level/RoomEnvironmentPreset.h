#pragma once

#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "gameplay/level/ItemEntityData.h"

namespace Lumaris::LevelSystem {

// An editor preset of a room's scenery; not used while playing.
class RoomEnvironmentPreset {
public:
    std::string name;
    std::vector<ItemEntityData> itemEntities;
    Engine::Vector3 spawnPos{0.0f};
    Engine::Vector3 exitPointPos{0.0f};
};
IRONPACT_REFLECT(RoomEnvironmentPreset, name, itemEntities, spawnPos, exitPointPos)

}  // namespace Lumaris::LevelSystem

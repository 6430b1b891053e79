#pragma once

#include <vector>

#include "engine/reflect/Reflect.h"
#include "gameplay/drop/CustomDropItem.h"
#include "gameplay/drop/DropAnimation.h"

namespace Lumaris::LevelSystem {

// The drop kinds with templates of their own and the falling animations.
class DropableItemSettings {
public:
    std::vector<CustomDropItem> customDropItems;
    std::vector<DropAnimation> dropAnimations;
};
IRONPACT_REFLECT(DropableItemSettings, customDropItems, dropAnimations)

}  // namespace Lumaris::LevelSystem

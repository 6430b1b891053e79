#pragma once

#include "engine/assets/TemplatePointerJson.h"
#include "engine/reflect/Reflect.h"

namespace Lumaris {

// One template of a PoolMultiple with its share of the random picks.
struct MultiPoolPrefab {
    const Engine::ObjectTemplate* Prefab = nullptr;
    int Weight = 0;
    bool isWeightLocked = false;  // an editor aid only
};

IRONPACT_REFLECT(MultiPoolPrefab, Prefab, Weight, isWeightLocked)

}  // namespace Lumaris

#pragma once

namespace Engine {
class ObjectTemplate;
}

namespace Lumaris {

// One template of a PoolMultiple with its share of the random picks.
struct MultiPoolPrefab {
    const Engine::ObjectTemplate* Prefab = nullptr;
    int Weight = 0;
    bool isWeightLocked = false;  // an editor aid only
};

}  // namespace Lumaris

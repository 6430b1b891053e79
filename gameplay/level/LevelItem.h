#pragma once

#include <memory>

#include "core/pool/Pool.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/RecordRef.h"
#include "engine/reflect/Reflect.h"
#include "gameplay/level/LevelItemType.h"

namespace Lumaris::LevelSystem {

// A scenery piece a world's rooms are built from, pooled while its world is loaded.
class LevelItem {
public:
    Engine::RecordRef<Engine::ObjectTemplate> prefab;
    int hash = 0;
    LevelItemType type = LevelItemType::Obstacle;
    std::shared_ptr<Pool> pool;  // while the world is loaded

    const Engine::ObjectTemplate* Prefab() const { return prefab.Get(); }
    int Hash() const { return hash; }
    LevelItemType Type() const { return type; }
    Pool* GetPool() const { return pool.get(); }

    void OnWorldLoaded();
    void OnWorldUnloaded();
};
IRONPACT_REFLECT(LevelItem, prefab, hash, type)

}  // namespace Lumaris::LevelSystem

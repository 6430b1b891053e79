#pragma once

#include <memory>

#include "core/pool/Pool.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/RecordRef.h"
#include "engine/reflect/Reflect.h"
#include "gameplay/level/LevelChestType.h"

namespace Lumaris::LevelSystem {

// The chest object of one chest type, pooled while the game settings are initialised.
class ChestData {
public:
    Engine::RecordRef<Engine::ObjectTemplate> prefab;
    LevelChestType type = LevelChestType::Standart;
    std::shared_ptr<Pool> pool;

    const Engine::ObjectTemplate* Prefab() const { return prefab.Get(); }
    LevelChestType Type() const { return type; }
    Pool* GetPool() const { return pool.get(); }

    void Initialise();
    void Unload();
};
IRONPACT_REFLECT(ChestData, prefab, type)

}  // namespace Lumaris::LevelSystem

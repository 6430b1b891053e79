/*
 * Builds the object pool of one chest type from its template, and on unload has the pool manager
 * destroy that pool before the reference is dropped.
 */
#include "gameplay/level/ChestData.h"

#include "core/pool/PoolManager.h"

namespace Lumaris::LevelSystem {

void ChestData::Initialise() {
    const Engine::ObjectTemplate* original = prefab.Get();
    // Without a template the pool is still made, under the bare name "Chest_".
    pool = std::make_shared<Pool>(original, "Chest_" + (original ? original->name() : std::string()));
}

void ChestData::Unload() {
    if (pool) {
        PoolManager::DestroyPool(pool.get());
        pool.reset();
    }
}

}  // namespace Lumaris::LevelSystem

/*
 * Creates a scenery piece's pool when its world loads and destroys it on unload.
 */
#include "gameplay/level/LevelItem.h"

#include "core/pool/PoolManager.h"

namespace Lumaris::LevelSystem {

void LevelItem::OnWorldLoaded() {
    const Engine::ObjectTemplate* original = prefab.Get();
    pool = std::make_shared<Pool>(original, "WorldItem_" + (original ? original->name() : std::string()));
}

void LevelItem::OnWorldUnloaded() {
    // A second unload, or one without a load, does nothing.
    if (pool) {
        PoolManager::DestroyPool(pool.get());
        pool.reset();
    }
}

}  // namespace Lumaris::LevelSystem

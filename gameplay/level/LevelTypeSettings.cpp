/*
 * Creates the pool of level previews on initialise and destroys it on unload.
 */
#include "gameplay/level/LevelTypeSettings.h"

#include "core/pool/PoolManager.h"

namespace Lumaris::Ironpact {

void LevelTypeSettings::Initialise() {
    const Engine::ObjectTemplate* original = previewObject.Get();
    previewPool = std::make_shared<Pool>(original, original ? original->name() : std::string());
}

void LevelTypeSettings::Unload() {
    if (previewPool) {
        // Destroy first: after the reset the pointer would be null.
        PoolManager::DestroyPool(previewPool.get());
        previewPool.reset();
    }
}

}  // namespace Lumaris::Ironpact

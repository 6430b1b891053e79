/*
 * Brings the level types, the drops and the chest pools up and down together, and answers lookups
 * by type. Initialise builds an index from level type to list position, which GetLevelSettings
 * depends on; before it runs, or after Unload, that lookup finds nothing. Chest lookup scans the
 * list directly and needs no index.
 */
#include "gameplay/level/GameSettings.h"

#include "engine/platform/Debug.h"
#include "engine/util/Format.h"
#include "gameplay/drop/Drop.h"

namespace Lumaris::LevelSystem {

void GameSettings::Initialise() {
    levelTypesLink.clear();
    for (std::size_t i = 0; i < levelTypes.size(); ++i) {
        const LevelType type = levelTypes[i].levelType;
        // The first entry of a type wins. A later one is logged and neither initialised nor
        // indexed.
        if (levelTypesLink.contains(type)) {
            Engine::Debug::LogError(Engine::Format("[Levels]: Duplicate is found - {0}", ToString(type)));
            continue;
        }
        levelTypes[i].Initialise();
        levelTypesLink.emplace(type, i);
    }
    Drop::Initialise(dropSettings.Get());
    for (LevelSystem::ChestData& chest : chestData) {
        chest.Initialise();
    }
}

void GameSettings::Unload() {
    for (Ironpact::LevelTypeSettings& settings : levelTypes) {
        settings.Unload();
    }
    levelTypesLink.clear();
    for (LevelSystem::ChestData& chest : chestData) {
        chest.Unload();
    }
    Drop::Unload();
}

Ironpact::LevelTypeSettings* GameSettings::GetLevelSettings(LevelType levelType) {
    const auto found = levelTypesLink.find(levelType);
    if (found == levelTypesLink.end()) {
        Engine::Debug::LogError(
            Engine::Format("[Levels]: Level with type '{0}' is missing", ToString(levelType)));
        return nullptr;
    }
    // Points into the vector, so the result is valid only until levelTypes is resized or replaced.
    return &levelTypes[found->second];
}

LevelSystem::ChestData* GameSettings::GetChestData(LevelChestType chestType) {
    for (LevelSystem::ChestData& chest : chestData) {
        // With two chests of the same type, the first in the list is returned.
        if (chest.type == chestType) {
            return &chest;
        }
    }
    Engine::Debug::LogError(
        Engine::Format("[Level]: Chest preset with type {0} is missing!", ToString(chestType)));
    return nullptr;
}

}  // namespace Lumaris::LevelSystem

/*
 * Registers the record types used by level data under their text names, and can be called
 * repeatedly because later calls return early.
 */
#include "gameplay/level/LevelTypes.h"

#include "engine/assets/RecordTypes.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshData.h"
#include "gameplay/drop/DropableItemSettings.h"
#include "gameplay/level/GameSettings.h"
#include "gameplay/level/LevelsDatabase.h"
#include "gameplay/level/WorldData.h"

namespace Lumaris::LevelSystem {

void RegisterLevelTypes() {
    // One name stands for the whole group, so "GameSettings" must not be registered anywhere else
    // beforehand, or the other five would be skipped.
    if (Engine::RecordTypes::Find("GameSettings")) {
        return;
    }
    Engine::RecordTypes::Register<GameSettings>("GameSettings");
    Engine::RecordTypes::Register<LevelsDatabase>("LevelsDatabase");
    Engine::RecordTypes::Register<WorldData>("WorldData");
    Engine::RecordTypes::Register<DropableItemSettings>("DropableItemSettings");
    Engine::RecordTypes::Register<Engine::NavMeshBuildSettings>("NavMeshBuildSettings");
    Engine::RecordTypes::Register<Engine::NavMeshData>("NavMeshData");
}

}  // namespace Lumaris::LevelSystem

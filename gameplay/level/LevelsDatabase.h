#pragma once

#include <vector>

#include "engine/assets/RecordRef.h"
#include "engine/reflect/Reflect.h"
#include "gameplay/level/WorldData.h"

namespace Lumaris::LevelSystem {

// Every world of the game, in play order.
class LevelsDatabase {
public:
    std::vector<Engine::RecordRef<WorldData>> worlds;

    const std::vector<Engine::RecordRef<WorldData>>& Worlds() const { return worlds; }

    void Initialise();
    // The world at the index, wrapping past the last world; a negative index counts as 0. Null without
    // worlds.
    WorldData* GetWorld(int worldIndex) const;
    // A random level when the world or the level index does not exist.
    LevelData* GetLevel(int worldIndex, int levelIndex) const;
    // Null (with an error logged) when no world has a level.
    LevelData* GetRandomLevel() const;
    bool DoesNextLevelExist(int worldIndex, int levelIndex) const;
    int GetWorldsAmount() const { return static_cast<int>(worlds.size()); }
};
IRONPACT_REFLECT(LevelsDatabase, worlds)

}  // namespace Lumaris::LevelSystem

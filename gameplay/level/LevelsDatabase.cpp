/*
 * Looks up worlds and levels by index and falls back to a random level when the asked one is
 * missing. Initialise must run before the levels' links to their world and the item lookup by hash
 * are used, and it skips references that resolve to no world.
 */
#include "gameplay/level/LevelsDatabase.h"

#include "engine/math/Random.h"
#include "engine/platform/Debug.h"

namespace Lumaris::LevelSystem {

void LevelsDatabase::Initialise() {
    for (const auto& world : worlds) {
        if (WorldData* data = world.Get()) {
            data->Initialise();
        }
    }
}

WorldData* LevelsDatabase::GetWorld(int worldIndex) const {
    if (worlds.empty()) {
        return nullptr;
    }
    const int count = GetWorldsAmount();
    // Past the last world the count starts over: with 3 worlds, index 4 gives 4 % 3 = 1.
    const int index = worldIndex < 0 ? 0 : worldIndex % count;
    return worlds[static_cast<std::size_t>(index)].Get();
}

LevelData* LevelsDatabase::GetLevel(int worldIndex, int levelIndex) const {
    WorldData* world = GetWorld(worldIndex);
    if (!world || levelIndex < 0 || levelIndex >= static_cast<int>(world->levels.size())) {
        return GetRandomLevel();
    }
    return &world->levels[static_cast<std::size_t>(levelIndex)];
}

LevelData* LevelsDatabase::GetRandomLevel() const {
    // Drawing until a world with levels comes up never ends when there is none, so look first.
    bool anyLevel = false;
    for (const auto& world : worlds) {
        anyLevel = anyLevel || (world.Get() && !world->levels.empty());
    }
    if (!anyLevel) {
        Engine::Debug::LogError("[Levels]: No world has a level");
        return nullptr;
    }
    for (;;) {
        WorldData* world =
            worlds[static_cast<std::size_t>(Engine::Random::Range(0, GetWorldsAmount()))].Get();
        // A drawn world that is null or has no levels is drawn again, so worlds with levels stay
        // equally likely whatever their number of levels.
        if (world && !world->levels.empty()) {
            const int level = Engine::Random::Range(0, static_cast<int>(world->levels.size()));
            return &world->levels[static_cast<std::size_t>(level)];
        }
    }
}

// With 5 levels, index 3 has a next level and index 4 has none. The world index wraps as in
// GetWorld, so the answer covers the given world only, not the one after it.
bool LevelsDatabase::DoesNextLevelExist(int worldIndex, int levelIndex) const {
    const WorldData* world = GetWorld(worldIndex);
    const int next = levelIndex + 1;
    return world && next >= 0 && next < static_cast<int>(world->levels.size());
}

}  // namespace Lumaris::LevelSystem

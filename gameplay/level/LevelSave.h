#pragma once

#include "core/save/ISaveObject.h"
#include "engine/reflect/Reflect.h"

namespace Lumaris::Ironpact {

// The player's place in the world/level sequence, saved under "level". The world index is stored as it
// grows, never wrapped.
class LevelSave : public ISaveObject {
public:
    static constexpr const char* UNIQUE_NAME = "level";

    int WorldIndex = 0;
    int LevelIndex = 0;
    int LastCompletedLevelCoinBalance = 0;

    void Flush() override {}
};
IRONPACT_REFLECT(LevelSave, WorldIndex, LevelIndex, LastCompletedLevelCoinBalance)

}  // namespace Lumaris::Ironpact

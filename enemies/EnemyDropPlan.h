#pragma once

#include <vector>

#include "core/utils/DuoInt.h"
#include "gameplay/drop/DropFallingStyle.h"
#include "gameplay/level/DropData.h"

namespace Lumaris::Ironpact {

// What a dying enemy throws, worked out before anything is thrown: coin entries split into heaps that
// all leave after the entry's delay, other entries one item each, then the heal roll.
class EnemyDropPlan {
public:
    static constexpr float COIN_DROP_INTERVAL = 0.05f;
    static constexpr float COIN_PICK_DELAY = 0.5f;
    static constexpr float ITEM_PICK_DELAY = 0.6f;
    static constexpr float HEAL_PICK_DELAY = 0.3f;

    struct PlannedDrop {
        DropData data;
        float delay = 0.0f;
        LevelSystem::DropFallingStyle style = LevelSystem::DropFallingStyle::Default;
        float pickUpDelay = 0.0f;
        // Cards land square; everything else lands turned at random.
        bool randomYaw = true;
    };

    // Heaps per coin entry: 7 to 10 for an elite, 3 to 5 otherwise, never more than the coins.
    static int RollCoinHeaps(bool elite, int amount);
    // A heal drops when a uniform roll in [0, 1] is at most the level's chance.
    static std::vector<PlannedDrop> Plan(const std::vector<DropData>& drops, bool elite,
                                         float healSpawnPercent, const DuoInt& healForPlayer);
};

}  // namespace Lumaris::Ironpact

/*
 * Turns a dead enemy's drop entries into a flat list of single throws, each with its delay,
 * falling style and pick-up delay. Nothing is spawned here, but the heap counts and the heal are
 * rolled at random, so two calls with the same input can differ.
 */
#include "enemies/EnemyDropPlan.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "gameplay/level/LevelController.h"

namespace Lumaris::Ironpact {

int EnemyDropPlan::RollCoinHeaps(bool elite, int amount) {
    // The upper bound of the integer range is left out, so 11 means at most 10 heaps.
    const int heaps = elite ? Engine::Random::Range(7, 11) : Engine::Random::Range(3, 6);
    // Two coins with a roll of 5 make two heaps, so no heap is left without a coin.
    return std::min(heaps, amount);
}

std::vector<EnemyDropPlan::PlannedDrop> EnemyDropPlan::Plan(const std::vector<DropData>& drops, bool elite,
                                                            float healSpawnPercent,
                                                            const DuoInt& healForPlayer) {
    std::vector<PlannedDrop> plan;
    for (std::size_t i = 0; i < drops.size(); ++i) {
        const DropData& entry = drops[i];
        if (entry.dropType == DropableItemType::Currency) {
            // The index counts entries of every type: a coin entry at index 3 waits 0.15 seconds
            // even if the three before it are items.
            const float delay = static_cast<float>(i) * COIN_DROP_INTERVAL;
            for (int part : LevelSystem::LevelController::SplitIntEqually(
                     entry.amount, RollCoinHeaps(elite, entry.amount))) {
                DropData heap = entry;
                heap.amount = part;
                plan.push_back({heap, delay, LevelSystem::DropFallingStyle::Coin, COIN_PICK_DELAY, true});
            }
            continue;
        }
        for (int n = 0; n < entry.amount; ++n) {
            DropData single = entry;
            single.amount = 1;
            plan.push_back({single, 0.0f, LevelSystem::DropFallingStyle::Default, ITEM_PICK_DELAY,
                            entry.dropType != DropableItemType::WeaponCard});
        }
    }
    if (Engine::Random::Range(0.0f, 1.0f) <= healSpawnPercent) {
        DropData heal;
        heal.dropType = DropableItemType::Heal;
        // The rolled amount stays in one drop and is not split into heaps.
        heal.amount = healForPlayer.Random();
        plan.push_back({heal, 0.0f, LevelSystem::DropFallingStyle::Coin, HEAL_PICK_DELAY, true});
    }
    return plan;
}

}  // namespace Lumaris::Ironpact

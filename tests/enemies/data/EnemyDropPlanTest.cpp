/*
 * Checks how EnemyDropPlan turns drop entries into separate drops with their own amount, delay,
 * style and pick-up delay. Currency is split into heaps, cards come out one at a time, and a heal
 * can be rolled on top of the list. Random results are either bounded by a range or forced by the
 * chosen chance.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "enemies/EnemyDropPlan.h"
#include "engine/testing/TestWorld.h"

namespace {

using Lumaris::DuoInt;
using Lumaris::Ironpact::DropableItemType;
using Lumaris::Ironpact::DropData;
using Lumaris::Ironpact::EnemyDropPlan;
using Lumaris::LevelSystem::DropFallingStyle;

DropData Entry(DropableItemType type, int amount, int cardType = 0) {
    DropData data;
    data.dropType = type;
    data.amount = amount;
    data.cardType = cardType;
    return data;
}

TEST(EnemyDropPlanTest, CoinHeapsShareOneDelayAndAddUp) {
    struct Case {
        bool elite;
        int amount;
        int minHeaps;
        int maxHeaps;
    };
    // The heap count never exceeds the coins: an elite normally gives at least 7 heaps, but 2
    // coins give 2, so no heap is empty.
    const std::vector<Case> cases{{true, 100, 7, 10}, {false, 100, 3, 5}, {true, 2, 2, 2}, {false, 1, 1, 1}};
    for (const Case& c : cases) {
        Engine::TestWorld world;
        // The coins are the second entry: they leave 0.05 s after death.
        const auto plan = EnemyDropPlan::Plan({Entry(DropableItemType::Heal, 0), Entry(DropableItemType::Currency, c.amount)},
                                              c.elite, -1.0f, DuoInt{});
        // The Heal entry of amount 0 adds no drop and the chance of -1 rules out a rolled heal, so
        // the plan holds coin heaps only.
        const int heaps = static_cast<int>(plan.size());
        EXPECT_GE(heaps, c.minHeaps);
        EXPECT_LE(heaps, c.maxHeaps);
        int total = 0;
        for (const auto& heap : plan) {
            EXPECT_FLOAT_EQ(heap.delay, 0.05f);
            EXPECT_EQ(heap.style, DropFallingStyle::Coin);
            EXPECT_EQ(heap.pickUpDelay, 0.5f);
            // A heap may exceed the first one by no more than the remainder. 100 coins in 7 heaps
            // leave 2 over, so beside a first heap of 14 the largest may hold 16.
            EXPECT_LE(heap.data.amount, plan.front().data.amount + c.amount % heaps);
            total += heap.data.amount;
        }
        EXPECT_EQ(total, c.amount);
    }
}

TEST(EnemyDropPlanTest, CardsAndItemsDropOneByOne) {
    Engine::TestWorld world;
    const auto plan = EnemyDropPlan::Plan({Entry(DropableItemType::WeaponCard, 2, 5)}, false, -1.0f, DuoInt{});
    ASSERT_EQ(plan.size(), 2u);
    for (const auto& card : plan) {
        EXPECT_EQ(card.data.amount, 1);
        EXPECT_EQ(card.data.cardType, 5);
        EXPECT_FALSE(card.randomYaw);
        EXPECT_EQ(card.style, DropFallingStyle::Default);
        EXPECT_EQ(card.pickUpDelay, 0.6f);
    }
}

TEST(EnemyDropPlanTest, HealIsRolledEvenWithNothingElse) {
    struct Case {
        float chance;
        bool drops;
    };
    // A chance of 1 always drops and -1 never does, which removes the randomness; the equal ends
    // {4, 4} fix the amount as well.
    for (const Case& c : std::vector<Case>{{1.0f, true}, {-1.0f, false}}) {
        Engine::TestWorld world;
        const auto plan = EnemyDropPlan::Plan({}, false, c.chance, DuoInt{4, 4});
        ASSERT_EQ(plan.size(), c.drops ? 1u : 0u);
        if (c.drops) {
            EXPECT_EQ(plan.front().data.dropType, DropableItemType::Heal);
            EXPECT_EQ(plan.front().data.amount, 4);
            EXPECT_EQ(plan.front().pickUpDelay, 0.3f);
        }
    }
}

}  // namespace

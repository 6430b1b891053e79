/*
 * Follows a level's reward from its data to the enemies and chests that hand it out. The coins are
 * split twice by the same rule, first among rooms and standard chests and then among the enemies
 * of the room, with the remainder always on the last share. The tests reshape the first level
 * before the game starts, since the shares are worked out during the start, and then compare
 * readable descriptions of the drop lists. The last tests spawn enemies by hand to see which one
 * carries the special drops and where a patrol begins.
 */
#include <gtest/gtest.h>

#include "gameplay/chest/AbstractChestBehavior.h"
#include "gameplay/loop/GameLoopFixture.h"

namespace Lumaris::Ironpact {
namespace {

using LevelSystem::ActiveRoom;
using LevelSystem::ChestEntityData;
using LevelSystem::LevelChestType;
using LevelSystem::LevelController;
using LevelSystem::LevelData;
using LevelSystem::RoomData;

// The card type only means something for weapon cards; for coins and heals it stays 0 and is not
// looked at by Describe.
DropData Entry(DropableItemType type, int amount, int cardType = 0) {
    DropData drop;
    drop.dropType = type;
    drop.cardType = cardType;
    drop.amount = amount;
    return drop;
}

// What a drop list holds, as "coins 25", "card 6 x2", "heal 1".
std::vector<std::string> Describe(const std::vector<DropData>& drops) {
    std::vector<std::string> lines;
    for (const DropData& drop : drops) {
        // Whatever is neither coins nor a card is written as "heal", which is enough here because
        // no test uses another type.
        switch (drop.dropType) {
            case DropableItemType::Currency:
                lines.push_back("coins " + std::to_string(drop.amount));
                break;
            case DropableItemType::WeaponCard:
                lines.push_back("card " + std::to_string(drop.cardType) + " x" + std::to_string(drop.amount));
                break;
            default:
                lines.push_back("heal " + std::to_string(drop.amount));
        }
    }
    return lines;
}

TEST(SplitIntEquallyTest, EqualSharesWithTheRemainderOnTheLast) {
    struct Case {
        int value, parts;
        std::vector<int> expected;
    };
    // Each share is rounded down and the last one takes what is left: 10 in 4 parts gives 2, 2, 2
    // and then 10 - 6 = 4. A value smaller than the number of parts leaves zeros in front, and no
    // parts at all gives an empty list instead of a division by zero.
    const Case cases[] = {{100, 4, {25, 25, 25, 25}}, {10, 3, {3, 3, 4}}, {2, 4, {0, 0, 0, 2}},
                          {10, 4, {2, 2, 2, 4}},      {7, 1, {7}},        {5, 0, {}}};
    for (const Case& c : cases) {
        EXPECT_EQ(LevelController::SplitIntEqually(c.value, c.parts), c.expected)
            << c.value << "/" << c.parts;
    }
}

class RewardSplitTest : public GameLoopFixture {
protected:
    // Makes the first level of the first world `rooms` copies of its room with these rewards.
    LevelData& ShapeFirstLevel(int rooms, std::vector<DropData> drops) {
        LevelData& level = World(0).levels[0];
        // A copy, not a reference: assign below replaces the rooms, and a reference into the
        // vector would dangle.
        const RoomData room = level.rooms[0];
        level.rooms.assign(static_cast<std::size_t>(rooms), room);
        for (RoomData& each : level.rooms) {
            // The room's own chests would take a share of the coins, so each copy starts without
            // any and the tests add the ones they need.
            each.chestEntities.clear();
        }
        level.dropData = std::move(drops);
        // The result refers to the level data the game itself reads, so chests added through it
        // count as long as that happens before StartGame.
        return level;
    }
    static void AddChest(RoomData& room, LevelChestType type) {
        ChestEntityData chest;
        chest.IsInited = true;
        chest.ChestType = type;
        chest.Position = {-3.0f, 0.0f, 4.0f};
        room.chestEntities.push_back(chest);
    }
};

// 100 coins over 3 rooms and a standard chest: 25 each; the rewarded chest offers all 100; the cards of
// the unlocked pistol are left out, everything else rides in the last room.
TEST_F(RewardSplitTest, CoinsAreSharedByRoomsAndStandardChestsAndTheRestGoesToTheLastRoom) {
    // The parts are 3 rooms plus 1 standard chest, so 100 / 4 = 25. The second coin entry of 40
    // turns up in none of the lists expected below; the shares come from the first entry alone.
    LevelData& level =
        ShapeFirstLevel(3, {Entry(DropableItemType::Currency, 100),
                            Entry(DropableItemType::WeaponCard, 2, static_cast<int>(WeaponType::MyPistol)),
                            Entry(DropableItemType::WeaponCard, 2, static_cast<int>(WeaponType::M4Gun)),
                            Entry(DropableItemType::Heal, 1), Entry(DropableItemType::Currency, 40)});
    AddChest(level.rooms[0], LevelChestType::Rewarded);
    AddChest(level.rooms[1], LevelChestType::Standart);
    StartGame();
    // The pistol's cards are missing below only because it is unlocked, so that is made sure of
    // first.
    ASSERT_TRUE(WeaponsController::IsWeaponUnlocked(WeaponType::MyPistol));
    const auto& rooms = LevelController::RoomRewards();
    ASSERT_EQ(rooms.size(), 3u);
    EXPECT_EQ(Describe(rooms[0]), std::vector<std::string>{"coins 25"});
    EXPECT_EQ(Describe(rooms[1]), std::vector<std::string>{"coins 25"});
    EXPECT_EQ(Describe(rooms[2]), (std::vector<std::string>{"coins 25", "card 6 x2", "heal 1"}));
    // This list has an entry for each room, also for one without a chest, so both lists can be
    // read with the same room index.
    const auto& chests = LevelController::RoomChestRewards();
    ASSERT_EQ(chests.size(), 3u);
    EXPECT_EQ(Describe(chests[0]), std::vector<std::string>{"coins 100"});
    EXPECT_EQ(Describe(chests[1]), std::vector<std::string>{"coins 25"});
    EXPECT_TRUE(chests[2].empty());
    // Cards are listed one by one here, so two cards of weapon 6 come out as 6 twice instead of
    // one entry with an amount.
    EXPECT_EQ(level.GetCardsReward(&LevelController::IsWeaponUnlocked), (std::vector<int>{6, 6}));

    // The room's enemies share its part in spawn order; its chest gets the chest list.
    const std::vector<IEnemyBehavior*> enemies = ActiveRoom::Enemies();
    // The first room's 25 coins are split again over its 2 enemies: 25 / 2 gives 12, and the last
    // enemy gets 25 - 12 = 13.
    ASSERT_EQ(enemies.size(), 2u);
    EXPECT_EQ(Describe(static_cast<StandInEnemy*>(enemies[0])->Drops()),
              std::vector<std::string>{"coins 12"});
    EXPECT_EQ(Describe(static_cast<StandInEnemy*>(enemies[1])->Drops()),
              std::vector<std::string>{"coins 13"});
    ASSERT_EQ(ActiveRoom::Chests().size(), 1u);
    EXPECT_EQ(Describe(ActiveRoom::Chests()[0]->GetDropData()), std::vector<std::string>{"coins 100"});
}

TEST_F(RewardSplitTest, RoomsWhoseShareIsNothingGetNoCoinEntry) {
    ShapeFirstLevel(4, {Entry(DropableItemType::Currency, 2)});
    StartGame();
    const auto& rooms = LevelController::RoomRewards();
    ASSERT_EQ(rooms.size(), 4u);
    // 2 coins over 4 rooms make shares of 0, 0, 0 and 2. A share of 0 is left out completely
    // instead of becoming an entry of "coins 0".
    EXPECT_TRUE(rooms[0].empty() && rooms[1].empty() && rooms[2].empty());
    EXPECT_EQ(Describe(rooms[3]), std::vector<std::string>{"coins 2"});
}

// A chest in a level without coins opens empty rather than read a share that does not exist.
TEST_F(RewardSplitTest, AChestOfALevelWithoutCoinsGetsAnEmptyList) {
    LevelData& level = ShapeFirstLevel(1, {Entry(DropableItemType::Heal, 1)});
    AddChest(level.rooms[0], LevelChestType::Standart);
    StartGame();
    // The room still has its entry, though an empty one; the assert also guards the indexing in
    // the next lines.
    ASSERT_EQ(LevelController::RoomChestRewards().size(), 1u);
    EXPECT_TRUE(LevelController::RoomChestRewards()[0].empty());
    EXPECT_EQ(Describe(LevelController::RoomRewards()[0]), std::vector<std::string>{"heal 1"});
}

class SpecialDropTest : public GameLoopFixture {};

// Special drops go to the first boss, else the first elite, else the enemy farthest along +z.
TEST_F(SpecialDropTest, GoToTheBossElseTheEliteElseTheFarthestEnemy) {
    struct Enemy {
        int type;
        bool elite;
        float z;
    };
    struct Case {
        const char* name;
        std::vector<Enemy> enemies;
        std::size_t carrier;
    };
    // In the first case enemy 2 wins although an elite comes before it and another boss, type 101,
    // stands farther away. In the second, the elite at 12 beats both the later elite at 13 and the
    // plain enemy at 14. In the third, two enemies share the greatest z of 14 and the earlier one
    // is taken.
    const Case cases[] = {
        {"boss", {{0, false, 14}, {0, true, 12}, {100, false, 9}, {101, false, 10}}, 2},
        {"elite", {{0, false, 14}, {0, true, 12}, {0, true, 13}}, 1},
        {"farthest", {{0, false, 9}, {0, false, 14}, {0, false, 14}, {0, false, 11}}, 1},
    };
    StartGame();
    const Engine::ObjectTemplate& prefab = assets_->Get<Engine::ObjectTemplate>("test_enemy");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases run in one started game, so the level's enemies or those of the case before
        // must go first, or they would compete for the drops.
        ActiveRoom::ClearEnemies();
        std::vector<StandInEnemy*> spawned;
        for (const Enemy& e : c.enemies) {
            LevelSystem::EnemyEntityData entity(e.type, {0.0f, 0.0f, e.z}, {1, 0, 0, 0}, {1, 1, 1}, e.elite,
                                                {});
            spawned.push_back(static_cast<StandInEnemy*>(ActiveRoom::SpawnEnemy(prefab, entity, false)));
        }
        // 10 coins are enough for every enemy to get some: 2, 2, 2, 4 for four and 3, 3, 4 for
        // three. Coins alone therefore do not mark the carrier, only the heal does.
        ActiveRoom::InitialiseDrop({Entry(DropableItemType::Currency, 10), Entry(DropableItemType::Heal, 1)},
                                   {});
        for (std::size_t i = 0; i < spawned.size(); ++i) {
            const std::vector<DropData>& drops = spawned[i]->Drops();
            // The carrier has its coin share first and the heal after it; the others have one
            // entry. Every enemy is checked, so a heal given to two of them fails as well.
            const bool carries = drops.size() == 2 && drops[1].dropType == DropableItemType::Heal;
            EXPECT_EQ(carries, i == c.carrier) << i;
        }
    }
}

// An enemy on a patrol stands halfway between its first two points.
TEST_F(SpecialDropTest, APatrollingEnemyStartsBetweenItsFirstTwoPoints) {
    StartGame();
    const Engine::ObjectTemplate& prefab = assets_->Get<Engine::ObjectTemplate>("test_enemy");
    // The first two points give x = (-2 + 4) / 2 = 1 and z = (10 + 10) / 2 = 10. The entity's own
    // position of 5, 5 and the third point must have no influence on the start.
    LevelSystem::EnemyEntityData entity(0, {5, 0, 5}, {1, 0, 0, 0}, {1, 1, 1}, false,
                                        {{-2, 0, 10}, {4, 0, 10}, {0, 0, 0}});
    auto* enemy = static_cast<StandInEnemy*>(ActiveRoom::SpawnEnemy(prefab, entity, false));
    EXPECT_FLOAT_EQ(enemy->transform()->position().x, 1.0f);
    EXPECT_FLOAT_EQ(enemy->transform()->position().z, 10.0f);
    EXPECT_EQ(enemy->PatrolPoints().size(), 3u);
}

}  // namespace
}  // namespace Lumaris::Ironpact

/*
 * Checks how authored enemy stats become ratios against a base player and weapon, and how those
 * ratios are scaled to the current player. InitialiseStatsRelation has to run first, because
 * SetCurrentCreatureStats works from the ratios it stores. The calculated fields hold values
 * before difficulty, while Hp, Damage and HpForPlayer include its multipliers. The last test
 * covers the database lookup and its fallback.
 */
#include <gtest/gtest.h>

#include "enemies/EnemiesDatabase.h"
#include "enemies/EnemyStats.h"
#include "engine/testing/TestWorld.h"

namespace {

using Lumaris::DuoInt;
using Lumaris::Ironpact::DifficultySettings;
using Lumaris::Ironpact::EnemiesDatabase;
using Lumaris::Ironpact::EnemyData;
using Lumaris::Ironpact::EnemyStats;
using Lumaris::Ironpact::EnemyType;
using Lumaris::Ironpact::WeaponStageDamage;
using Lumaris::Ironpact::WeaponType;

EnemyStats Authored(float hp, DuoInt damage, DuoInt heal) {
    EnemyStats stats;
    stats.hp = hp;
    stats.damage = damage;
    stats.healForPlayer = heal;
    stats.eliteHealthMult = 2.0f;
    return stats;
}

DifficultySettings Difficulty(float health, float damage, float restored) {
    DifficultySettings difficulty;
    difficulty.healthMult = health;
    difficulty.damageMult = damage;
    difficulty.restoredHpMult = restored;
    return difficulty;
}

// The midpoint of this damage is 5, so an authored hp of 100 gives a ratio of 20 hits.
const std::vector<WeaponStageDamage> MINIGUN_4_6{{WeaponType::Minigun, DuoInt{4, 6}}};

TEST(EnemyStatsTest, WorkedExampleIsExactInSinglePrecision) {
    Engine::TestWorld world;
    EnemyStats stats = Authored(100.0f, {10, 20}, {5, 15});
    // Damage {10, 20} has midpoint 15, so a base player of 150 hp dies in 10 hits. The heal
    // midpoint 10 over 15 gives the last ratio.
    stats.InitialiseStatsRelation(150.0f, MINIGUN_4_6, "Pistol");
    EXPECT_EQ(stats.enemyDmgToPlayerHp, 10.0f);
    ASSERT_EQ(stats.enemyHpToCreatureDmgRelations.size(), 1u);
    EXPECT_EQ(stats.enemyHpToCreatureDmgRelations[0].enemyHpToCreatureDmg, 20.0f);
    EXPECT_EQ(stats.restoredHpToDamage, 10.0f / 15.0f);

    // Health is 20 hits x 8 damage = 160, then x 1.5 = 240. Damage is 300 / 10 = 30, twice the
    // authored midpoint, so {10, 20} becomes {20, 40} and halves to {10, 20} by difficulty. The
    // heal is 30 x 10/15 = 20, twice its midpoint, so {5, 15} becomes {10, 30}.
    stats.SetCurrentCreatureStats(300.0f, 8.0f, WeaponType::Minigun, Difficulty(1.5f, 0.5f, 1.0f), "Pistol");
    EXPECT_EQ(stats.calculatedHp, 160);
    EXPECT_EQ(stats.Hp(), 240.0f);
    EXPECT_EQ(stats.calculatedDamage, (DuoInt{20, 40}));
    EXPECT_EQ(stats.Damage(), (DuoInt{10, 20}));
    EXPECT_EQ(stats.calculatedHpForPlayer, (DuoInt{10, 30}));
    EXPECT_EQ(stats.Hp() * stats.EliteHealthMult(), 480.0f);
    EXPECT_TRUE(world.Log().Messages(Engine::LogType::Error).empty());
}

// The true midpoints are 1.5 and 2.5. Rounding halves up would turn the second into 3 and give
// about 6.67 instead of 10.
TEST(EnemyStatsTest, MidpointsRoundHalvesToEven) {
    // (1, 2) has midpoint 2 and (2, 3) midpoint 2: base 20 over either gives 10.
    for (DuoInt damage : {DuoInt{1, 2}, DuoInt{2, 3}}) {
        EnemyStats stats = Authored(10.0f, damage, {1, 1});
        stats.InitialiseStatsRelation(20.0f, MINIGUN_4_6, "Pistol");
        EXPECT_EQ(stats.enemyDmgToPlayerHp, 10.0f) << damage.ToString();
    }
}

TEST(EnemyStatsTest, RescaleOverwritesThePreviousLevel) {
    EnemyStats stats = Authored(100.0f, {10, 20}, {5, 15});
    stats.InitialiseStatsRelation(150.0f, MINIGUN_4_6, "Pistol");
    stats.SetCurrentCreatureStats(300.0f, 8.0f, WeaponType::Minigun, Difficulty(1.5f, 0.5f, 1.0f), "Pistol");
    // Scaling starts from the stored ratios and not from the previous result: 20 x 5 = 100 hp, and
    // 150 / 10 = 15 damage, which is the authored midpoint again. The heal goes back to {5, 15}
    // and is doubled by its multiplier.
    stats.SetCurrentCreatureStats(150.0f, 5.0f, WeaponType::Minigun, Difficulty(1.0f, 1.0f, 2.0f), "Pistol");
    EXPECT_EQ(stats.calculatedHp, 100);
    EXPECT_EQ(stats.Hp(), 100.0f);
    EXPECT_EQ(stats.Damage(), (DuoInt{10, 20}));
    EXPECT_EQ(stats.HpForPlayer(), (DuoInt{10, 30}));
    EXPECT_EQ(stats.creatureDamage, 5.0f);
}

// One faulty input with the values expected from it. The weapons list feeds the ratios, while
// current is the weapon looked up among them afterwards.
struct BrokenDataCase {
    const char* name;
    DuoInt damage;
    DuoInt heal;
    std::vector<WeaponStageDamage> weapons;
    WeaponType current;
    int expectedHp;
    DuoInt expectedDamage;
    DuoInt expectedHeal;
};

TEST(EnemyStatsTest, BrokenDataLogsAndStaysSafe) {
    const std::vector<BrokenDataCase> cases{
        // A zero damage midpoint: damage and heal computed as 0, never infinite.
        {"zero damage", {0, 0}, {5, 15}, MINIGUN_4_6, WeaponType::Minigun, 160, {0, 0}, {0, 0}},
        // A zero heal midpoint: only the heal is 0.
        {"zero heal", {10, 20}, {0, 0}, MINIGUN_4_6, WeaponType::Minigun, 160, {20, 40}, {0, 0}},
        // No relation to the current weapon keeps the authored hp.
        {"missing relation", {10, 20}, {5, 15}, MINIGUN_4_6, WeaponType::Shotgun, 100, {20, 40}, {10, 30}},
        // An upgrade with fewer than two stages, or a stage midpoint of 0, gives no relation.
        {"one stage",
         {10, 20},
         {5, 15},
         {{WeaponType::Minigun, std::nullopt}},
         WeaponType::Minigun,
         100,
         {20, 40},
         {10, 30}},
        {"zero stage",
         {10, 20},
         {5, 15},
         {{WeaponType::Minigun, DuoInt{0, 0}}},
         WeaponType::Minigun,
         100,
         {20, 40},
         {10, 30}},
        // A negative authored spread never heals the player through damage.
        {"negative damage end", {-10, 30}, {5, 15}, MINIGUN_4_6, WeaponType::Minigun, 160, {0, 60}, {10, 30}},
    };
    // In the negative case {-10, 30} has midpoint 10, so the ratio is 150 / 10 = 15 and the damage
    // 300 / 15 = 20. That doubles the pair to {-20, 60}, and the lower end is raised to 0.
    for (const BrokenDataCase& c : cases) {
        Engine::TestWorld world;
        EnemyStats stats = Authored(100.0f, c.damage, c.heal);
        stats.InitialiseStatsRelation(150.0f, c.weapons, "Sniper");
        stats.SetCurrentCreatureStats(300.0f, 8.0f, c.current, Difficulty(1.0f, 1.0f, 1.0f), "Sniper");
        EXPECT_EQ(stats.calculatedHp, c.expectedHp) << c.name;
        EXPECT_EQ(stats.calculatedDamage, c.expectedDamage) << c.name;
        EXPECT_EQ(stats.calculatedHpForPlayer, c.expectedHeal) << c.name;
        // The negative spread is the one case not required to log. For the others, the assertion
        // stops the test before front() could run on an empty list, and the first error must carry
        // the name passed in.
        if (std::string(c.name) != "negative damage end") {
            ASSERT_FALSE(world.Log().Messages(Engine::LogType::Error).empty()) << c.name;
            EXPECT_NE(world.Log().Messages(Engine::LogType::Error).front().find("Sniper"), std::string::npos)
                << c.name;
        }
    }
}

TEST(EnemyStatsTest, ComputedHealthIsAtLeastOne) {
    EnemyStats stats = Authored(1.0f, {10, 20}, {5, 15});
    // 1 hp against a midpoint of 100 gives a ratio of 0.01, and x 8 that is 0.08, which would
    // round to an enemy with no health.
    stats.InitialiseStatsRelation(150.0f, {{WeaponType::Minigun, DuoInt{100, 100}}}, "Pistol");
    stats.SetCurrentCreatureStats(300.0f, 8.0f, WeaponType::Minigun, Difficulty(1.0f, 1.0f, 1.0f), "Pistol");
    EXPECT_EQ(stats.calculatedHp, 1);
}

TEST(EnemiesDatabaseTest, MissingTypeGivesTheFirstEntryAndAnEmptyDatabaseNone) {
    Engine::TestWorld world;
    EnemiesDatabase database;
    // With no entry to fall back on, the caller gets null and has to handle it.
    EXPECT_EQ(database.GetEnemyData(EnemyType::Demo), nullptr);
    EXPECT_FALSE(world.Log().Messages(Engine::LogType::Error).empty());

    database.enemies.resize(2);
    database.enemies[0].enemyType = EnemyType::Pistol;
    database.enemies[1].enemyType = EnemyType::Sniper;
    // The result points into the enemies vector itself, so resizing the vector can invalidate it.
    EXPECT_EQ(database.GetEnemyData(EnemyType::Sniper), &database.enemies[1]);
    EXPECT_EQ(database.GetEnemyData(EnemyType::Demo), &database.enemies[0]);
    EXPECT_TRUE(world.Log().Contains("[Enemies Database] Enemy of type Demo + is not found!"));
}

}  // namespace

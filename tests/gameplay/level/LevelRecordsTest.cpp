/*
 * Checks how level records answer lookups and how settings and worlds fill and empty the object
 * pools. The database tests write small JSON files to a temporary folder, load them through an
 * AssetDatabase and compare the returned pointers with the loaded records. The LevelData tests
 * build records in memory, while the settings and sample world tests load existing data. Pools
 * live in the static PoolManager, so tests that create them must unload them before the next test
 * runs. In the tests that load records, types are registered first, then files are loaded, then
 * Initialise is called.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "core/pool/PoolManager.h"
#include "engine/app/EngineComponents.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/math/Random.h"
#include "engine/reflect/Json.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "gameplay/game/GameplayTypes.h"
#include "gameplay/level/GameSettings.h"
#include "gameplay/level/LevelSave.h"
#include "gameplay/level/LevelTypes.h"
#include "progression/previews/GameSprites.h"

namespace Lumaris::LevelSystem {
namespace {

using Ironpact::DropableItemType;
using Ironpact::DropData;

// The defaults describe a coin drop. Currency comes before card, so a weapon card has to pass a
// currency first: Drop(WeaponCard, 3, 0, 5) is three cards of type 5.
DropData Drop(DropableItemType type, int amount, int currency = DropData::COINS, int card = 0) {
    DropData drop;
    drop.dropType = type;
    drop.amount = amount;
    drop.currencyType = currency;
    drop.cardType = card;
    return drop;
}

// A levels database read from files: world i holds levelsPerWorld[i] levels of one room.
class LevelsDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterLevelTypes(); }

    // Load({2, 3}) writes world_0.json with two levels, world_1.json with three, and a
    // database.json that lists both. A second call replaces assets_, so references and pointers
    // from the first call are dead afterwards. World files of an earlier call stay in the folder,
    // but the new database.json lists only the new worlds.
    LevelsDatabase& Load(const std::vector<int>& levelsPerWorld) {
        std::string worldIds;
        for (std::size_t i = 0; i < levelsPerWorld.size(); ++i) {
            const std::string id = "world_" + std::to_string(i);
            worldIds += (i ? ",\"" : "\"") + id + "\"";
            std::string levels;
            for (int l = 0; l < levelsPerWorld[i]; ++l) {
                // Each level gets one empty room because a level with an empty rooms list is
                // rejected on load. xpAmount is the level's index, which keeps the records
                // distinct.
                levels +=
                    std::string(l ? "," : "") + R"({"rooms":[{}],"xpAmount":)" + std::to_string(l) + "}";
            }
            // The stream is a temporary, so the file is flushed and closed at the end of this
            // statement, before the asset database reads it.
            std::ofstream(folder_ / (id + ".json"))
                << R"({"id":")" << id << R"(","type":"WorldData","levels":[)" << levels << "]}";
        }
        std::ofstream(folder_ / "database.json")
            << R"({"id":"database","type":"LevelsDatabase","worlds":[)" << worldIds << "]}";
        assets_ = std::make_unique<Engine::AssetDatabase>(folder_.Path());
        assets_->Load({"."});
        LevelsDatabase& database = assets_->Get<LevelsDatabase>("database");
        database.Initialise();
        return database;
    }
    // Returns the record held by the asset database, so a test can compare addresses and prove
    // that lookups hand out the record itself and not a copy.
    WorldData* World(int index) { return &assets_->Get<WorldData>("world_" + std::to_string(index)); }

    // Members are destroyed in reverse order: the asset database goes first, then the folder it
    // was read from, and the test world last.
    Engine::TestWorld world_{0.02f};
    Engine::TempFolder folder_;
    std::unique_ptr<Engine::AssetDatabase> assets_;
};

TEST_F(LevelsDatabaseTest, GetWorldWrapsAroundAndNeverReadsOutOfRange) {
    LevelsDatabase& database = Load({2, 3, 1});
    struct Case {
        int index;
        int world;
    };
    // Indices past the end wrap by the number of worlds: 4 % 3 and 7 % 3 both give 1. Negative
    // indices do not wrap but go to world 0; a wrapping rule would give world 2 for -1 and world 1
    // for -5.
    const Case cases[] = {{0, 0}, {2, 2}, {3, 0}, {4, 1}, {7, 1}, {-1, 0}, {-5, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(database.GetWorld(c.index), World(c.world)) << c.index;
    }
    EXPECT_EQ(database.GetWorldsAmount(), 3);
}

TEST_F(LevelsDatabaseTest, GetLevelFallsBackToARandomLevelOfTheWholeDatabase) {
    LevelsDatabase& database = Load({2, 3});
    EXPECT_EQ(database.GetLevel(1, 2), &World(1)->levels[2]);
    EXPECT_EQ(database.GetLevel(3, 1), &World(1)->levels[1]);  // world index wraps
    std::set<LevelData*> drawn;
    // With five levels drawn evenly, the chance that 100 draws miss one of them is about one in a
    // billion, so the set size below is a stable check.
    for (int i = 0; i < 100; ++i) {
        LevelData* level = database.GetLevel(0, 2);  // past the last level of world 0
        ASSERT_NE(level, nullptr);
        drawn.insert(level);
    }
    EXPECT_EQ(drawn.size(), 5u);  // every level of every world comes up, not just world 0's last one
    // A negative level index takes the fallback too, instead of reading before the first level.
    EXPECT_NE(database.GetLevel(0, -1), nullptr);
}

TEST_F(LevelsDatabaseTest, RandomLevelWithoutAnyLevelIsAnErrorNotAnEndlessLoop) {
    // The worlds exist but hold no levels, so a draw that repeats until it finds a level would
    // never end.
    LevelsDatabase& database = Load({0, 0});
    EXPECT_EQ(database.GetRandomLevel(), nullptr);
    EXPECT_EQ(database.GetLevel(0, 0), nullptr);
    EXPECT_TRUE(world_.Log().Contains("[Levels]: No world has a level"));
    // From here on the first database reference is dangling, since Load has replaced the asset
    // database. With no worlds at all, wrapping the index would divide by zero, so GetWorld has to
    // return null first and the other lookups have to cope with that.
    LevelsDatabase& empty = Load({});
    EXPECT_EQ(empty.GetWorld(0), nullptr);
    EXPECT_EQ(empty.GetLevel(0, 0), nullptr);
    EXPECT_FALSE(empty.DoesNextLevelExist(0, 0));
}

TEST_F(LevelsDatabaseTest, NextLevelExistsUntilTheLastLevelOfTheWorld) {
    LevelsDatabase& database = Load({3, 1});
    // World 0 has levels 0 to 2, so a next level exists after 0 and 1 but not after 2. The answer
    // stays within the world: level 0 of world 1 has no successor.
    EXPECT_TRUE(database.DoesNextLevelExist(0, 0));
    EXPECT_TRUE(database.DoesNextLevelExist(0, 1));
    EXPECT_FALSE(database.DoesNextLevelExist(0, 2));
    EXPECT_FALSE(database.DoesNextLevelExist(1, 0));
    EXPECT_TRUE(database.DoesNextLevelExist(2, 0));  // world 2 is world 0 again
}

TEST(LevelDataTest, RewardsCountTheFirstCoinEntryAndLockedCardsOnly) {
    LevelData level;
    // The coin reward is the first COINS entry, 40; the later 99 is not added, and the 7 belongs
    // to another currency.
    level.dropData = {Drop(DropableItemType::WeaponCard, 3, 0, 5), Drop(DropableItemType::Currency, 40),
                      Drop(DropableItemType::Currency, 99),        Drop(DropableItemType::Currency, 7, 1),
                      Drop(DropableItemType::WeaponCard, 1, 0, 6), Drop(DropableItemType::Heal, 1)};
    EXPECT_EQ(level.GetCoinsReward(), 40);
    // The predicate says whether a weapon is already unlocked. A card entry is repeated by its
    // amount, so three cards of type 5 and one of type 6 give 5, 5, 5, 6. Once 5 is unlocked, only
    // 6 is left.
    EXPECT_EQ(level.GetCardsReward([](int) { return false; }), (std::vector<int>{5, 5, 5, 6}));
    EXPECT_EQ(level.GetCardsReward([](int weapon) { return weapon == 5; }), (std::vector<int>{6}));
    EXPECT_EQ(LevelData().GetCoinsReward(), 0);
    const DropData copy = level.dropData[0].Clone();
    EXPECT_EQ(copy.cardType, 5);
    EXPECT_EQ(copy.amount, 3);
}

TEST(LevelDataTest, ChestsCountPlacedOnesAndRewardedOnlyWhenAsked) {
    LevelData level;
    // The last constructor argument marks a chest as placed. Room 2 passes false, so its chest is
    // left out of both counts: one standard chest without rewarded ones, two with them.
    level.rooms.resize(3);
    level.rooms[0].chestEntities = {
        ChestEntityData(LevelChestType::Standart, {}, {1, 0, 0, 0}, {1, 1, 1}, true)};
    level.rooms[1].chestEntities = {
        ChestEntityData(LevelChestType::Rewarded, {}, {1, 0, 0, 0}, {1, 1, 1}, true)};
    level.rooms[2].chestEntities = {
        ChestEntityData(LevelChestType::Standart, {}, {1, 0, 0, 0}, {1, 1, 1}, false)};
    EXPECT_EQ(level.GetChestsAmount(false), 1);
    EXPECT_EQ(level.GetChestsAmount(true), 2);
}

TEST(LevelDataTest, HooksReachEverySpecialBehaviourInOrder) {
    // Overrides only two of the hooks, so the call to OnLevelCompleted below shows that a hook
    // without an override adds nothing to the log.
    struct Recorder : LevelSpecialBehaviour {
        Recorder(std::vector<std::string>& calls, std::string label) : log(calls), name(std::move(label)) {}
        void OnLevelStarted() override { log.push_back(name + " started"); }
        void OnRoomLeaved() override { log.push_back(name + " left"); }
        std::vector<std::string>& log;
        std::string name;
    };
    // Declared before the level because the recorders it owns keep a reference to this vector,
    // which has to outlive them.
    std::vector<std::string> log;
    LevelData level;
    level.specialBehaviours.push_back(std::make_unique<Recorder>(log, "a"));
    level.specialBehaviours.push_back(std::make_unique<Recorder>(log, "b"));
    level.OnLevelStarted();
    level.OnRoomLeaved();
    level.OnLevelCompleted();
    EXPECT_EQ(log, (std::vector<std::string>{"a started", "b started", "a left", "b left"}));
}

class GameSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterLevelTypes();
        Engine::RegisterEngineComponents();
        Lumaris::Ironpact::GameSprites::Load();
        Ironpact::RegisterGameTypes();  // the settings name the player template
        assets_.Load({"records", "templates", "levels"});
        settings_ = &assets_.Get<GameSettings>("game_settings");
    }
    // One test has already called Unload in its body, so Unload must tolerate a second call.
    // UnloadStatic then clears the shared pools, so that HasPool in a later test can't see
    // leftovers.
    void TearDown() override {
        settings_->Unload();
        PoolManager::UnloadStatic();
    }

    Engine::TestWorld world_{0.02f};
    Engine::AssetDatabase assets_;
    GameSettings* settings_ = nullptr;
};

TEST_F(GameSettingsTest, InitialiseMapsLevelTypesAndPoolsChests) {
    settings_->Initialise();
    EXPECT_EQ(settings_->GetLevelSettings(LevelType::Boss)->previewObject.id(), "level_preview_boss");
    EXPECT_EQ(settings_->GetChestData(LevelChestType::Rewarded)->prefab.id(), "level_chest_rewarded");
    EXPECT_TRUE(PoolManager::HasPool("Chest_ChestStandart"));
    EXPECT_TRUE(PoolManager::HasPool("PreviewBoss"));
    settings_->Unload();
    EXPECT_FALSE(PoolManager::HasPool("Chest_ChestStandart"));
    EXPECT_FALSE(PoolManager::HasPool("PreviewBoss"));
}

TEST_F(GameSettingsTest, DuplicateLevelTypeIsReportedAndTheFirstWins) {
    // Overwrites the Boss entry, leaving two Default entries and none for Boss. The change has to
    // come before Initialise, which builds the lookup from this list.
    settings_->levelTypes[1].levelType = LevelType::Default;
    settings_->Initialise();
    EXPECT_TRUE(world_.Log().Contains("[Levels]: Duplicate is found - Default"));
    EXPECT_EQ(settings_->GetLevelSettings(LevelType::Default)->previewObject.id(), "level_preview_default");
    EXPECT_EQ(settings_->GetLevelSettings(LevelType::Boss), nullptr);
    EXPECT_TRUE(world_.Log().Contains("[Levels]: Level with type 'Boss' is missing"));
}

TEST_F(GameSettingsTest, MissingChestTypeIsReported) {
    // The last preset is the Rewarded one, so removing it leaves that chest type without data.
    settings_->chestData.pop_back();
    settings_->Initialise();
    EXPECT_EQ(settings_->GetChestData(LevelChestType::Rewarded), nullptr);
    EXPECT_TRUE(world_.Log().Contains("[Level]: Chest preset with type Rewarded is missing!"));
}

TEST(WorldDataTest, LoadingTheWorldPoolsItsItemsUntilItUnloads) {
    Engine::TestWorld world{0.02f};
    RegisterLevelTypes();
    Engine::RegisterEngineComponents();
    Engine::AssetDatabase assets(IRONPACT_TEST_DATA);
    assets.Load({"sample_levels"});
    WorldData& data = assets.Get<WorldData>("world_sample");
    data.Initialise();
    // Initialise comes before LoadWorld, which creates the pools and links them to the items;
    // UnloadWorld removes them again.
    data.LoadWorld();
    EXPECT_TRUE(PoolManager::HasPool("WorldItem_Crate"));
    EXPECT_NE(data.GetLevelItem(1003)->GetPool(), nullptr);
    data.UnloadWorld();
    EXPECT_FALSE(PoolManager::HasPool("WorldItem_Crate"));
    PoolManager::UnloadStatic();
}

TEST(LevelSaveTest, StoresItsThreeFieldsUnderLevel) {
    Ironpact::LevelSave save;
    EXPECT_STREQ(Ironpact::LevelSave::UNIQUE_NAME, "level");
    // The whole string is compared, so renaming, reordering or adding a field of the save fails
    // here.
    EXPECT_EQ(Engine::ToJson(save), R"({"WorldIndex":0,"LevelIndex":0,"LastCompletedLevelCoinBalance":0})");
    save.WorldIndex = 4;  // past the last world: kept as it is
    save.LevelIndex = 1;
    EXPECT_EQ(Engine::ToJson(save), R"({"WorldIndex":4,"LevelIndex":1,"LastCompletedLevelCoinBalance":0})");
}

}  // namespace
}  // namespace Lumaris::LevelSystem

// A new player meets the upgrade tutorials without grinding: the first level pays for the first
// character upgrade, the second for the pistol's next stage, and the first room has what the first-level
// tutorial points at (an enemy, then the exit).
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "gameplay/ProgressionFixture.h"
#include "gameplay/level/ExitPointBehaviour.h"
#include "gameplay/level/GameSettings.h"
#include "gameplay/level/LevelItem.h"
#include "gameplay/level/LevelsDatabase.h"
#include "gameplay/level/WorldData.h"

namespace Lumaris::Ironpact {
namespace {

using LevelSystem::ItemEntityData;
using LevelSystem::LevelData;
using LevelSystem::WorldData;

// Loads the shipped records on a started game and keeps the first world at hand for the tests.
class NaturalRoadTest : public ProgressionFixture {
protected:
    // The records must be loaded and the game started before the database is read. A failed ASSERT
    // here makes the test framework skip the test body, so the tests can use both pointers without
    // checking them again.
    void SetUp() override {
        LoadShipped();
        StartGame();
        levels_ =
            Engine::AssetDatabase::Main()->Get<LevelSystem::GameSettings>("game_settings").LevelsDatabase();
        ASSERT_NE(levels_, nullptr);
        levels_->Initialise();
        firstWorld_ = levels_->GetWorld(0);
        ASSERT_NE(firstWorld_, nullptr);
        // Level indexes the list without a check, and the tests use levels 0 and 1.
        ASSERT_GE(firstWorld_->levels.size(), 2u);
    }
    const LevelData& Level(std::size_t index) const { return firstWorld_->levels[index]; }

    LevelSystem::LevelsDatabase* levels_ = nullptr;
    WorldData* firstWorld_ = nullptr;
};

TEST_F(NaturalRoadTest, TheFirstLevelPaysForCharacter01sFirstUpgrade) {
    Character* first = CharactersController::GetCharacter(CharacterType::Character_01);
    ASSERT_NE(first, nullptr) << "Character_01 is in the characters database";
    // The next upgrade is the first one only while the current index is 0, so this has to hold
    // before the price means anything.
    ASSERT_EQ(first->GetCurrentUpgradeIndex(), 0);
    const CharacterUpgrade* next = first->GetNextUpgrade();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->GetCurrencyType(), CurrencyType::Coins);
    // Coins are compared with coins, which is why the currency is checked first. A price equal to
    // the reward still passes.
    EXPECT_LE(next->Price(), Level(0).GetCoinsReward());
}

TEST_F(NaturalRoadTest, TheSecondLevelPaysForThePistolsLevel2Stage) {
    ASSERT_NE(WeaponsController::GetWeaponData(WeaponType::MyPistol), nullptr)
        << "MyPistol is in the weapon database";
    const BaseWeaponUpgrade* pistol = WeaponsController::GetWeaponUpgrade(WeaponType::MyPistol);
    ASSERT_NE(pistol, nullptr) << "its upgrade is in the upgrades database";
    // At level 1 the next stage is the level 2 stage. The price is held against the second level's
    // own reward alone, so it does not count on coins left from the first.
    ASSERT_EQ(pistol->UpgradeLevel(), 1);
    const BaseWeaponUpgradeStage* level2 = pistol->GetNextStage();
    ASSERT_NE(level2, nullptr);
    EXPECT_EQ(level2->GetCurrencyType(), CurrencyType::Coins);
    EXPECT_LE(level2->Price(), Level(1).GetCoinsReward());
}

TEST_F(NaturalRoadTest, TheFirstRoomHasAnEnemyAndAnExit) {
    ASSERT_FALSE(Level(0).rooms.empty());
    const LevelSystem::RoomData& room = Level(0).rooms.front();
    EXPECT_FALSE(room.enemyEntities.empty());
    int exits = 0;
    // A common parent for the placed items, so that destroying it once removes all of them.
    Engine::GameObject* root = Engine::GameObject::Create("[LEVEL]");
    for (const ItemEntityData& entity : room.itemEntities) {
        // A room stores only the hash of each item; the world turns it into the level item whose
        // prefab is placed. A hash without an item stops the test before the null pointer is used.
        LevelSystem::LevelItem* item = firstWorld_->GetLevelItem(entity.Hash);
        ASSERT_NE(item, nullptr) << entity.Hash;
        Engine::GameObject* placed = Engine::Instantiate(*item->Prefab(), root->transform());
        // Looks through the placed object and its children, since the exit component need not sit
        // on the prefab's root. Each item adds at most one.
        exits += placed->GetComponentInChildren<LevelSystem::ExitPointBehaviour>(true) ? 1 : 0;
    }
    Engine::DestroyImmediate(root);
    EXPECT_GE(exits, 1);
}

}  // namespace
}  // namespace Lumaris::Ironpact

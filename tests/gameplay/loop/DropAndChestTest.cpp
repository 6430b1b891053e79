/*
 * Throws chest contents and single items into a running level and checks how many coins land, when
 * a chest opens and how picks are counted. A test spawns a chest from its template or throws an
 * item directly, then steps simulated time through the throw and the pick. Results are read from
 * the items in the scene, the chest's state, the character and the currency balance. Chests throw
 * nothing once gameplay has stopped, so the fixture starts play before each test.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "engine/assets/ObjectTemplate.h"
#include "gameplay/chest/InGameChestBehavior.h"
#include "gameplay/chest/RewardedChestBehavior.h"
#include "gameplay/drop/Drop.h"
#include "gameplay/drop/HealDropBehaviour.h"
#include "gameplay/drop/ItemDropBehaviour.h"
#include "gameplay/loop/GameLoopFixture.h"
#include "services/ads/AdDummyController.h"

namespace Lumaris::Ironpact {
namespace {

using LevelSystem::Drop;
using LevelSystem::DropFallingStyle;
using LevelSystem::LevelController;

// Fills in the type and the amount alone; the other fields keep their defaults.
DropData CoinEntry(int amount) {
    DropData drop;
    drop.dropType = DropableItemType::Currency;
    drop.amount = amount;
    return drop;
}

// Play has started in the first level; the character stands far from where things are thrown.
class DropAndChestTest : public GameLoopFixture {
protected:
    void SetUp() override {
        StartGame();
        Play();
        // Keeps the character from setting off for an open exit, so it stays at x -4, about 11
        // units from the things thrown at x 4, z 10.
        Character()->walkToOpenExit = false;
        Character()->SetPosition({-4.0f, 0.0f, 2.0f});
    }
    // The scene holds the new object, so a test that spawns one per case destroys it itself.
    template <typename T>
    T* Spawn(const char* templateId, const Engine::Vector3& at) {
        Engine::GameObject* object = Engine::Instantiate(assets_->Get<Engine::ObjectTemplate>(templateId));
        object->transform()->SetPosition(at);
        return object->GetComponent<T>();
    }
    // The thrown coins lying in the room, with their amounts.
    static std::vector<int> CoinsOnTheFloor() {
        std::vector<int> amounts;
        for (ItemDropBehaviour* item : Engine::SceneManager::FindObjectsOfType<ItemDropBehaviour>()) {
            // Counts only coins still to be collected, so an empty list means that all were
            // picked.
            if (item->DropType() == DropableItemType::Currency && !item->IsPicked()) {
                amounts.push_back(item->DropAmount());
            }
        }
        return amounts;
    }
};

// 25 coins become 9 to 11 objects worth between 2 and 3 on average, and 4 coins become 4 objects
// worth 1 each. The amounts must add up to the entry, whatever the split.
TEST_F(DropAndChestTest, AChestCutsACoinEntryIntoNineToElevenCoinsOrOneCoinObjectEach) {
    struct Case {
        int amount;
        std::size_t least, most;
    };
    for (const Case c : {Case{25, 9, 11}, Case{4, 4, 4}}) {
        SCOPED_TRACE(c.amount);
        auto* chest = Spawn<InGameChestBehavior>("level_chest_standart", {4.0f, 0.0f, 10.0f});
        chest->Init({CoinEntry(c.amount)});
        chest->DropResources();
        // Long enough for all coins to be out and too short for the first automatic pick, so the
        // sum is still whole.
        world_.StepSeconds(0.6);
        const std::vector<int> amounts = CoinsOnTheFloor();
        EXPECT_GE(amounts.size(), c.least);
        EXPECT_LE(amounts.size(), c.most);
        EXPECT_EQ(std::accumulate(amounts.begin(), amounts.end(), 0), c.amount);
        world_.StepSeconds(3.0);
        EXPECT_TRUE(CoinsOnTheFloor().empty()) << "chest coins are picked by themselves";
        Engine::Destroy(chest->gameObject());
    }
}

// The opening takes between 2.9 and 3.1 s. Had the first 2.9 s been kept, the second visit would
// open the chest almost at once; instead it needs its full time again.
TEST_F(DropAndChestTest, LeavingAStandardChestBeforeItsTimeCancelsTheOpening) {
    auto* chest = Spawn<InGameChestBehavior>("level_chest_standart", {4.0f, 0.0f, 10.0f});
    chest->Init({CoinEntry(5)});
    chest->ChestApproached();
    world_.StepSeconds(2.9);
    chest->ChestLeft();
    world_.StepSeconds(1.0);
    EXPECT_FALSE(chest->IsOpened());
    chest->ChestApproached();
    world_.StepSeconds(2.9);
    EXPECT_FALSE(chest->IsOpened()) << "the progress starts again from 0";
    world_.StepSeconds(0.2);
    EXPECT_TRUE(chest->IsOpened());
    world_.StepSeconds(0.5);
    // An entry of 5 is too small for nine coins, so each coin is an object of its own.
    EXPECT_EQ(CoinsOnTheFloor().size(), 5u);

    // An opened chest no longer reacts to the character.
    chest->ChestLeft();
    chest->ChestApproached();
    EXPECT_EQ(chest->AnimationTrigger(), "Open");
}

TEST_F(DropAndChestTest, ARewardedChestOpensOnlyForAWatchedVideo) {
    auto* chest = Spawn<RewardedChestBehavior>("level_chest_rewarded", {4.0f, 0.0f, 10.0f});
    chest->Init({CoinEntry(10)});
    chest->ChestApproached();
    EXPECT_TRUE(chest->IsButtonShown());
    // Clicked before the ads are started: the request goes out, but no reward comes back and the
    // chest stays shut.
    chest->OnButtonClick();
    world_.Step(3);
    EXPECT_FALSE(chest->IsOpened()) << "no video was watched";
    StartAds();
    world_.StepSeconds(2.0);  // the stand-in network loads its first video
    chest->OnButtonClick();
    world_.Step(3);
    AdDummyController::Instance()->GetReward();
    world_.Step(3);
    EXPECT_TRUE(chest->IsOpened());
    EXPECT_FALSE(chest->IsButtonShown());
    chest->OnButtonClick();
    // Both earlier clicks made a request, the one without ads included, so a third request would
    // show that the opened chest still listens.
    EXPECT_EQ(rewardedVideoRequests_, 2) << "an opened chest ignores its button";

    // Its coins are credited as they are picked.
    world_.StepSeconds(3.0);
    EXPECT_EQ(CurrencyController::Get(CurrencyType::Coins), 10);
}

TEST_F(DropAndChestTest, AChestOpenedOutsidePlayThrowsNothing) {
    auto* chest = Spawn<InGameChestBehavior>("level_chest_standart", {4.0f, 0.0f, 10.0f});
    chest->Init({CoinEntry(5)});
    Character()->Die();
    // The level takes a death in with a delay, so gameplay is over only after some time; the
    // assertion below makes sure of it.
    world_.StepSeconds(1.0);
    ASSERT_FALSE(LevelController::IsGameplayActive());
    chest->DropResources();
    world_.StepSeconds(0.5);
    EXPECT_TRUE(CoinsOnTheFloor().empty());
}

// The timed auto-pick credits only the pick it made: a coin collected by the room exit while its timer
// runs is counted once, and its object reused for a new throw is not picked by the old timer.
TEST_F(DropAndChestTest, ACoinCollectedBeforeItsAutoPickIsCreditedOnce) {
    // The last argument asks for an auto-pick after 1.0 s; the second throw below leaves it out.
    Engine::GameObject* object = Drop::DropItem(CoinEntry(3), {4.0f, 0.0f, 10.0f}, Engine::Vector3{0.0f},
                                                DropFallingStyle::Coin, 5.0f, 1.0f);
    ASSERT_NE(object, nullptr);
    world_.StepSeconds(0.6);
    // Raised by hand at 0.6 s, while the auto-pick still has 0.4 s to run.
    LevelController::OnPlayerExitLevelEvent.Invoke();
    EXPECT_EQ(Character()->ItemsPicked(), 1);
    EXPECT_FALSE(object->activeSelf());

    Engine::GameObject* again = Drop::DropItem(CoinEntry(2), {4.0f, 0.0f, 10.0f}, Engine::Vector3{0.0f},
                                               DropFallingStyle::Coin, 5.0f);
    EXPECT_EQ(again, object) << "the pool hands the same object out again";
    // Runs well past the moment the first throw's timer was due, so a timer still tied to the
    // reused object would show here.
    world_.StepSeconds(2.0);
    EXPECT_EQ(Character()->ItemsPicked(), 1);
    EXPECT_TRUE(again->activeSelf()) << "no auto-pick was asked for this throw";
}

TEST_F(DropAndChestTest, AHealItemWaitsUntilTheCharacterIsHurt) {
    DropData heal;
    heal.dropType = DropableItemType::Heal;
    heal.amount = 20;
    Engine::GameObject* object =
        Drop::DropItem(heal, {4.0f, 0.0f, 10.0f}, Engine::Vector3{0.0f}, DropFallingStyle::Coin, 0.1f);
    ASSERT_NE(object, nullptr);
    world_.StepSeconds(1.0);
    Character()->SetPosition(object->transform()->position());
    world_.StepSeconds(0.2);
    EXPECT_TRUE(object->activeSelf()) << "a character at full health walks over it";
    // Moves off before the damage, so that the second visit is a new contact with the item, this
    // time with health missing.
    Character()->SetPosition({-4.0f, 0.0f, 2.0f});
    world_.StepSeconds(0.2);
    Character()->TakeDamage(30);
    Character()->SetPosition(object->transform()->position());
    world_.StepSeconds(0.6);
    // Full health is 100: 100 - 30 = 70, and the item's 20 brings it to 90.
    EXPECT_EQ(Character()->CurrentHealth(), 90);
    EXPECT_FALSE(object->activeSelf());
}

}  // namespace
}  // namespace Lumaris::Ironpact

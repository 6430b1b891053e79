/*
 * Plays levels to their end, by clearing the rooms or by the character's death, and checks the
 * pages shown, the reward and the saved position. A test that needs a later level writes the save
 * first, because starting the game builds the level the save names. It then starts play and ends
 * the level, and steps simulated time so that delayed reactions and page changes can finish before
 * the checks.
 */
#include <gtest/gtest.h>

#include "gameplay/loop/GameLoopFixture.h"
#include "progression/experience/ExperienceController.h"
#include "progression/screens/UICharacterSuggestion.h"
#include "progression/screens/UIComplete.h"
#include "progression/screens/UIGame.h"
#include "progression/screens/UIGameOver.h"
#include "progression/screens/UIMainMenu.h"

namespace Lumaris::Ironpact {
namespace {

using LevelSystem::ActiveRoom;
using LevelSystem::LevelController;

class LevelEndTest : public GameLoopFixture {
protected:
    // Goes from a running level back to the menu. The pauses let one page finish its change before
    // the next is closed.
    void CompleteAndClose() {
        PlayThrough();
        world_.StepSeconds(1.0);
        GameController::OnLevelCompleteClosed();
        world_.StepSeconds(1.0);
        CloseCharacterSuggestion();
    }
    // A level that suggests a character shows that page between the complete page and the menu.
    void CloseCharacterSuggestion() {
        // Only some levels suggest a character, so the page is closed only if it is up.
        if (Displayed<UICharacterSuggestion>()) {
            GameController::OnCharacterSugessionClosed();
            world_.StepSeconds(1.0);
        }
    }
};

// The first level pays its 30 coins whatever was picked up, advances and saves the position, and the
// complete page shows what the level gave.
TEST_F(LevelEndTest, CompletionPaysTheWholeRewardAdvancesTheSaveAndFillsTheCompletePage) {
    StartGame();
    Play();
    // PlayThrough only kills the enemies; a room ends when the character walks out through the
    // opened exit.
    Character()->walkToOpenExit = true;
    PlayThrough();
    EXPECT_FALSE(LevelController::IsGameplayActive());
    EXPECT_EQ(Coins(), 30);
    // Indexes count from 0, so the save now names the second level, which the menu shows as AREA
    // 1-2.
    EXPECT_EQ(LevelSave()->WorldIndex, 0);
    EXPECT_EQ(LevelSave()->LevelIndex, 1);
    world_.StepSeconds(1.0);
    EXPECT_TRUE(Displayed<UIComplete>());
    EXPECT_FALSE(Displayed<UIGame>());
    auto* complete = UIController::GetPage<UIComplete>();
    // The page keeps the numbers of the level just played, counted from 1, although the save has
    // already moved on.
    EXPECT_EQ(complete->CurrentWorld(), 1);
    EXPECT_EQ(complete->CurrentLevel(), 1);
    EXPECT_EQ(complete->CollectedMoney(), 30);
    EXPECT_EQ(complete->CollectedExperience(), 20);
    EXPECT_FALSE(LevelController::IsLevelLoaded()) << "the level goes while the complete page is up";

    GameController::OnLevelCompleteClosed();
    world_.StepSeconds(1.0);
    EXPECT_TRUE(Displayed<UICharacterSuggestion>()) << "the first level suggests the next character";
    CloseCharacterSuggestion();
    EXPECT_TRUE(Displayed<UIMainMenu>());
    EXPECT_EQ(ExperienceController::ExperiencePoints(), 20)
        << "the level's experience, once the menu is back";
    EXPECT_EQ(interstitialRequests_, 0);
    EXPECT_TRUE(LevelController::IsLevelLoaded());
    EXPECT_EQ(LevelController::GetCurrentAreaText(), "AREA 1-2");
    // The files are compared as exact text, so the writes under way have to finish first.
    SaveController::WaitForPendingWrites();
    EXPECT_EQ(StoredText("level"), R"({"WorldIndex":0,"LevelIndex":1,"LastCompletedLevelCoinBalance":0})");
    EXPECT_EQ(StoredText("Experience"), R"({"currentLevel":1,"currentExperiencePoints":20})");
}

TEST_F(LevelEndTest, ClosingTheCompletePageAsksForAnInterstitialFromTheThirdLevelOfAWorldOn) {
    struct Case {
        int levelIndex;
        int requests;
    };
    // Index 1 is the second level and asks for nothing; index 2 is the third and asks once.
    for (const Case c : {Case{1, 0}, Case{2, 1}}) {
        SCOPED_TRACE(c.levelIndex);
        SaveLevel(0, c.levelIndex);
        StartGame();
        Play();
        CompleteAndClose();
        EXPECT_EQ(interstitialRequests_, c.requests);
        // The counter belongs to the fixture and outlives the case, so it is set back by hand.
        interstitialRequests_ = 0;
        // The save file stays, since the next case's SaveLevel writes its own position over it.
        Engine::NavMeshBuildWorker::Get().WaitUntilIdle();
        Engine::SceneManager::Reset();
        AdsManager::UnloadStatic();
        SaveController::UnloadStatic();
        Control::UnloadStatic();
        CurrencyController::UnloadStatic();
        Tween::UnloadStatic();
        PoolManager::UnloadStatic();
    }
}

TEST_F(LevelEndTest, TheNextRoomKeepsTheCharactersHealth) {
    SaveLevel(0, 3);
    StartGame();
    Play();
    // The test needs a second room to walk into, and the level at index 3 must provide it.
    ASSERT_GE(LevelController::CurrentLevelData()->rooms.size(), 2u);
    Character()->TakeDamage(30);
    ClearRoom();
    // Time for the character to reach the exit and for the next room to come up.
    world_.StepSeconds(6.0);
    FinishNavMesh();
    EXPECT_EQ(LevelController::CurrentRoomIndex(), 1);
    EXPECT_EQ(UIController::GetPage<UIGame>()->ReachedRoom(), 1);
    // 100 - 30 = 70: entering a room does not heal.
    EXPECT_EQ(Character()->CurrentHealth(), 70);
    EXPECT_TRUE(LevelController::IsGameplayActive());
}

TEST_F(LevelEndTest, TheLastLevelOfAWorldLeadsToTheNextWorldAndPastTheLastTheWorldsStartAgain) {
    // Index 9 is the last level of world 0, so completing it moves the save to world 1, level 0,
    // shown as AREA 2-1.
    SaveLevel(0, 9);
    StartGame();
    Play();
    CompleteAndClose();
    ASSERT_TRUE(Displayed<UIMainMenu>()) << LevelController::CurrentRoomIndex();
    EXPECT_EQ(LevelSave()->WorldIndex, 1);
    EXPECT_EQ(LevelSave()->LevelIndex, 0);
    EXPECT_EQ(LevelController::GetCurrentAreaText(), "AREA 2-1");
}

TEST_F(LevelEndTest, ASavePastTheLastWorldPlaysTheFirstWorldUnderItsOwnNumber) {
    // There are two worlds, 0 and 1, so index 2 wraps round to world 0 for its levels, while the
    // label still counts on to 2 + 1 = 3.
    SaveLevel(2, 0);
    StartGame();
    EXPECT_EQ(LevelController::GetCurrentAreaText(), "AREA 3-1");
    EXPECT_EQ(LevelController::CurrentLevelData(), &World(0).levels[0]);
}

TEST_F(LevelEndTest, ADeathShowsGameOverAfterTheGamePageHidesAndReplayKeepsTheLevel) {
    SaveLevel(0, 1);
    StartGame();
    Play();
    Character()->Die();
    // 0.3 s lies inside the half-second delay; the next step brings the total to 1.3 s, past the
    // delay and the page change.
    world_.StepSeconds(0.3);
    EXPECT_FALSE(Displayed<UIGameOver>()) << "the level hears of the death half a second later";
    world_.StepSeconds(1.0);
    EXPECT_TRUE(Displayed<UIGameOver>());
    EXPECT_FALSE(Displayed<UIGame>());
    EXPECT_FALSE(LevelController::IsGameplayActive());

    UIController::GetPage<UIGameOver>()->Replay();
    world_.StepSeconds(1.0);
    EXPECT_TRUE(Displayed<UIMainMenu>());
    // Replay goes back to the menu with the saved position unchanged, unlike a completed level.
    EXPECT_EQ(LevelSave()->LevelIndex, 1);
    EXPECT_EQ(LevelController::GetCurrentAreaText(), "AREA 1-2");
    EXPECT_TRUE(LevelController::IsLevelLoaded());
    EXPECT_EQ(Coins(), 0) << "a failed level pays nothing";
}

TEST_F(LevelEndTest, ADeathAfterCompletionIsIgnored) {
    StartGame();
    Play();
    PlayThrough();
    world_.StepSeconds(1.0);
    Character()->Die();
    // Longer than the delay after which a death is normally taken in, so a late game over page
    // would be up by now.
    world_.StepSeconds(1.5);
    EXPECT_FALSE(Displayed<UIGameOver>());
    EXPECT_TRUE(Displayed<UIComplete>());
}

TEST_F(LevelEndTest, AReviveReturnsToTheSpawnPointWithFullHealthInvulnerableInTheSameRoom) {
    SaveLevel(0, 3);
    StartGame();
    Play();
    const std::vector<IEnemyBehavior*> enemies = ActiveRoom::Enemies();
    ASSERT_GE(enemies.size(), 2u);
    // One enemy dies before the revive, to show afterwards that the room was kept and not filled
    // anew.
    static_cast<StandInEnemy*>(enemies[0])->Die();
    Character()->SetPosition({3.0f, 0.0f, 9.0f});
    // Far more than the full health, so this kills the character.
    Character()->TakeDamage(1000);
    world_.StepSeconds(1.5);
    ASSERT_TRUE(Displayed<UIGameOver>());

    GameController::OnRevive();
    world_.StepSeconds(0.5);
    EXPECT_TRUE(Displayed<UIGame>());
    EXPECT_TRUE(LevelController::IsGameplayActive());
    const Engine::Vector3 spawn = ActiveRoom::GetRoomData()->spawnPoint;
    // The character died at z 9, so a matching z shows that it was moved back.
    EXPECT_FLOAT_EQ(Character()->transform()->position().z, spawn.z);
    EXPECT_EQ(Character()->CurrentHealth(), Character()->MaxHealth());
    EXPECT_TRUE(Character()->IsInvulnerable());
    EXPECT_EQ(LevelController::CurrentRoomIndex(), 0);
    // Compares pointers: the same enemy objects are still there, the first dead and the second
    // alive.
    EXPECT_EQ(ActiveRoom::Enemies(), enemies);
    EXPECT_TRUE(enemies[0]->IsDead());
    EXPECT_FALSE(enemies[1]->IsDead());
}

}  // namespace
}  // namespace Lumaris::Ironpact

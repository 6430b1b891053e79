/*
 * Plays whole levels through the fixture and checks the order in which things become ready: the
 * saved level is built behind the menu, play wakes its enemies, the last kill opens the exit, and
 * leaving moves on to the next room. Tests change the save or the level data first and start the
 * game after, because the level is built from both during the start. Static state in
 * LevelController and ActiveRoom is then read back directly. The last two tests cover the edges of
 * that road: a holder that lacks controllers, and the menu scene that picks a world.
 */
#include <gtest/gtest.h>

#include "gameplay/game/MainMenuController.h"
#include "gameplay/level/ExitPointBehaviour.h"
#include "gameplay/level/LevelSpecialBehaviour.h"
#include "gameplay/loop/GameLoopFixture.h"
#include "progression/screens/UIComplete.h"
#include "progression/screens/UIGame.h"
#include "progression/screens/UIGameOver.h"
#include "progression/screens/UIMainMenu.h"

namespace Lumaris::Ironpact {
namespace {

using LevelSystem::ActiveRoom;
using LevelSystem::LevelController;

class LevelRoadTest : public GameLoopFixture {};

// Writes down each moment of the level it is told of.
class RecordingBehaviour : public LevelSystem::LevelSpecialBehaviour {
public:
    // Keeps a reference to the caller's vector, so the test can still read the moments after the
    // behaviour itself has been moved into the level's list.
    explicit RecordingBehaviour(std::vector<std::string>& moments) : log(moments) {}
    void OnLevelInitialised() override { log.push_back("initialised"); }
    void OnLevelLoaded() override { log.push_back("loaded"); }
    void OnLevelUnloaded() override { log.push_back("unloaded"); }
    void OnLevelStarted() override { log.push_back("started"); }
    void OnLevelFailed() override { log.push_back("failed"); }
    void OnLevelCompleted() override { log.push_back("completed"); }
    void OnRoomEntered() override { log.push_back("entered"); }
    void OnRoomLeaved() override { log.push_back("left"); }

private:
    std::vector<std::string>& log;
};

TEST_F(LevelRoadTest, TheSavedLevelIsBuiltBehindTheMenuWithItsEnemiesWaiting) {
    StartGame();
    EXPECT_TRUE(Displayed<UIMainMenu>());
    EXPECT_TRUE(LevelController::IsLevelLoaded());
    EXPECT_FALSE(LevelController::IsGameplayActive());
    EXPECT_EQ(LevelController::GetCurrentAreaText(), "AREA 1-1");
    ASSERT_FALSE(ActiveRoom::Enemies().empty());
    // The enemies already stand in the room at this point; being spawned and being initialised are
    // two separate steps, and only play brings the second. The cast relies on the fixture spawning
    // StandInEnemy for each enemy.
    for (IEnemyBehavior* enemy : ActiveRoom::Enemies()) {
        EXPECT_FALSE(static_cast<StandInEnemy*>(enemy)->IsInitialised());
    }
    EXPECT_EQ(ActiveRoom::ExitPoints().size(), 1u);
    EXPECT_EQ(LevelController::LevelGameObject()->name(), "[LEVEL]");
    EXPECT_EQ(Character()->gameObject()->name(), "[CHARACTER]");
}

// Play pressed while the room's mesh is still being built starts the room only once it is ready.
TEST_F(LevelRoadTest, PlayStartsOnceTheMeshIsReadyEvenWhenPressedMidRebuild) {
    // The hold has to come before the start, otherwise the mesh could be finished before play is
    // pressed and the test would miss the case it is about.
    Engine::NavMeshBuildWorker::Get().Hold();
    StartGame();
    LevelController::OnGameStarted(true);
    // Gameplay counts as active from the press on, even though the enemies are still waiting for
    // the mesh. The flag alone therefore does not tell that the room is running.
    EXPECT_TRUE(LevelController::IsGameplayActive());
    for (IEnemyBehavior* enemy : ActiveRoom::Enemies()) {
        EXPECT_FALSE(static_cast<StandInEnemy*>(enemy)->IsInitialised());
    }
    Engine::NavMeshBuildWorker::Get().Release();
    FinishNavMesh();
    for (IEnemyBehavior* enemy : ActiveRoom::Enemies()) {
        EXPECT_TRUE(static_cast<StandInEnemy*>(enemy)->IsInitialised());
    }
    EXPECT_TRUE(Character()->IsActive());
    EXPECT_TRUE(GameController::IsGameActive());
}

TEST_F(LevelRoadTest, TheLastKillOpensTheExitsOnceAndASecondContactIsIgnored) {
    StartGame();
    Play();
    // A copy, so the indices below stay valid whatever the deaths do to the room's own list.
    const std::vector<IEnemyBehavior*> enemies = ActiveRoom::Enemies();
    // With a single enemy the first kill would also be the last, and the closed exit could not be
    // checked in between.
    ASSERT_GE(enemies.size(), 2u);
    LevelSystem::ExitPointBehaviour* exit = ActiveRoom::ExitPoints().front();
    // The character is kept from walking to the open exit by itself, so contacts come only from
    // the positions set below.
    Character()->walkToOpenExit = false;
    int exits = 0;
    LevelController::OnPlayerExitLevelEvent.Add([&exits] { ++exits; });
    static_cast<StandInEnemy*>(enemies[0])->Die();
    EXPECT_FALSE(exit->IsExitActivated());
    // Starts at 1 because enemy 0 is already dead.
    for (std::size_t i = 1; i < enemies.size(); ++i) {
        static_cast<StandInEnemy*>(enemies[i])->Die();
    }
    EXPECT_TRUE(exit->IsExitActivated());
    // Onto the exit, back to the spawn point and onto the exit again makes two separate contacts.
    // The direct call afterwards is a third request to leave, and the count must still be 1.
    Character()->SetPosition(exit->transform()->position());
    world_.Step(3);
    Character()->SetPosition(ActiveRoom::GetRoomData()->spawnPoint);
    world_.Step(3);
    Character()->SetPosition(exit->transform()->position());
    world_.Step(3);
    LevelController::OnPlayerExitLevel();
    EXPECT_EQ(exits, 1);
}

TEST_F(LevelRoadTest, ALevelsBehavioursHearItsMomentsInOrderOverTwoRooms) {
    std::vector<std::string> moments;
    // Added before the start, since "initialised", "loaded" and "entered" are all expected by the
    // time StartGame returns.
    World(0).levels[3].specialBehaviours.push_back(std::make_unique<RecordingBehaviour>(moments));
    ASSERT_EQ(World(0).levels[3].rooms.size(), 2u);
    // Both indices count from zero, so this is the same level as levels[3] above.
    SaveLevel(0, 3);
    StartGame();
    EXPECT_EQ(moments, (std::vector<std::string>{"initialised", "loaded", "entered"}));
    Play();
    PlayThrough();
    // The room change adds "left", "loaded", "entered" in the middle. So "loaded" comes once per
    // room, while "unloaded" comes once for the whole level, after the last room is left and
    // before "completed".
    EXPECT_EQ(moments, (std::vector<std::string>{"initialised", "loaded", "entered", "started", "left",
                                                 "loaded", "entered", "left", "unloaded", "completed"}));
}

// A holder without the game's controllers names each missing one and loads no level.
TEST(GameControllerSetupTest, AMissingControllerIsReportedAndNoLevelIsLoaded) {
    Engine::TestWorld world;
    Engine::GameObject* holder = Engine::GameObject::Create("Scripts Holder");
    holder->AddComponent<GameController>();
    world.Step(2);
    for (const char* name :
         {"UpgradesController", "ParticlesController", "FloatingTextController", "WeaponsController",
          "CharactersController", "BalanceController", "CustomMusicController"}) {
        // The name of the holder object is part of the message, so it must match the one given to
        // Create above.
        EXPECT_TRUE(
            world.Log().Contains(std::string("Scripts Holder doesn't have ") + name + " script added to it"))
            << name;
    }
    EXPECT_FALSE(GameController::IsStarted());
    EXPECT_FALSE(LevelController::IsLevelLoaded());
}

// The menu scene's second button points the save at the second world's first level and opens the game.
TEST_F(LevelRoadTest, TheMenuScenesWorldButtonsStartTheirWorld) {
    Start();
    Engine::GameObject* host = Engine::GameObject::Create("Services");
    host->AddComponent<Tween>()->Init(100, 10, 10);
    // The game scene is only an empty root, as the test looks at no more than which scene is
    // active.
    Engine::SceneManager::SetBuildList(
        {{"MainMenu", Engine::SceneFile::Builder(*assets_, "MainMenu")},
         {"Game", [](Engine::Scene& scene) { scene.CreateGameObject("Game Root"); }}});
    Engine::SceneManager::LoadScene("MainMenu");
    // The menu scene gets a step to come up before its controller is looked up.
    world_.Step();
    Engine::FindObjectOfType<MainMenuController>()->world2Button->onClick.Invoke();
    world_.StepSeconds(1.0);
    // Indices count from zero: world 1 is the second world and level 0 its first level.
    EXPECT_EQ(LevelSave()->WorldIndex, 1);
    EXPECT_EQ(LevelSave()->LevelIndex, 0);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "Game");
}

}  // namespace
}  // namespace Lumaris::Ironpact

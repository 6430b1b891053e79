/*
 * Plays the first level of the game with the tutorial controller running and follows the guidance
 * from the enemy to the exit. The fixture starts the game, then the tutorials, then play; the
 * tests kill enemies and step the world, then read the arrow, the labels, the pause button, the
 * exit and the saved record. Other tests cover a finished record, a replay after a death and a
 * first room that lacks an enemy or an exit. The arrow list, the tutorial controller and the save
 * are static state, so the order of setup and teardown matters.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "gameplay/level/ExitPointBehaviour.h"
#include "gameplay/loop/GameLoopFixture.h"
#include "progression/screens/UIGame.h"
#include "progression/tutorial/NavigationArrowController.h"
#include "progression/tutorial/TutorialBaseSave.h"
#include "progression/tutorial/TutorialController.h"
#include "progression/tutorial/TutorialLevelSpecialBehaviour.h"

namespace Lumaris::Ironpact {
namespace {

// The first level of the shipped first world, with the game's tutorial templates beside the stand-ins.
class FirstLevelTutorialTest : public GameLoopFixture {
protected:
    // A derived destructor runs before its base's, so the tutorial's static state is dropped while
    // the members of the game loop fixture still exist.
    ~FirstLevelTutorialTest() override { TutorialController::UnloadStatic(); }

    // The canvas, the arrow prefab and the label prefab are all assigned before Initialise, which
    // sets the controller up from them. Both prefabs name a template and point at the fixture's
    // database, so that database has to outlive them.
    void StartTutorials() {
        Engine::GameObject* holder = Engine::GameObject::Create("Tutorials");
        auto* controller = holder->AddComponent<TutorialController>();
        Engine::GameObject* canvas =
            Engine::Instantiate(assets_->Get<Engine::ObjectTemplate>("tutorial_canvas"), nullptr);
        controller->tutorialCanvasController = canvas->GetComponent<TutorialCanvasController>();
        controller->navigationArrowController.lineArrowPrefab = {"line_navigation_arrow", assets_.get()};
        controller->labelPrefab = {"tutorial_label", assets_.get()};
        controller->Initialise();
    }
    // The tutorial controller comes between the game's start and play, so that it is ready once
    // the level's tutorial asks for its arrow and label.
    void StartFirstLevel() {
        StartGame();
        StartTutorials();
        Play();
    }

    // Fetched anew on each call, so a test that unloads the save and starts again does not hold on
    // to a record of the earlier save.
    static std::shared_ptr<TutorialBaseSave> Record() {
        return TutorialBaseSave::Fetch(TutorialID::FirstLevel);
    }
    static bool PauseShown() {
        return UIController::GetPage<UIGame>()->PauseButton()->gameObject()->activeSelf();
    }
    static std::vector<TutorialLabelBehaviour*> ShownLabels() {
        std::vector<TutorialLabelBehaviour*> shown;
        for (TutorialLabelBehaviour* label :
             Engine::SceneManager::FindObjectsOfType<TutorialLabelBehaviour>(true)) {
            // A label can exist while it is switched off, itself or through a parent, so only
            // those active in the hierarchy count as shown.
            if (label->gameObject()->activeInHierarchy()) {
                shown.push_back(label);
            }
        }
        return shown;
    }
    static std::vector<IEnemyBehavior*> Enemies() { return ActiveRoom::Enemies(); }
    static void Kill(IEnemyBehavior* enemy) { static_cast<StandInEnemy*>(enemy)->Die(); }
    // Needs a room with at least one exit, since front on an empty list is undefined. The test
    // that strips the exit checks for an empty list instead of calling this.
    static LevelSystem::ExitPointBehaviour* Exit() { return ActiveRoom::ExitPoints().front(); }
    // The target of the one live arrow.
    static Engine::Vector3 ArrowTarget() {
        // EXPECT records a failure but carries on, so the count is tested again before front is
        // called. With no arrow or with two, the result is -1000 on each axis, far from the
        // positions the tests compare with, and the caller's check fails too.
        EXPECT_EQ(NavigationArrowController::ActiveArrowsCount(), 1);
        return NavigationArrowController::ActiveArrowsCount() == 1
                   ? NavigationArrowController::ActiveArrows().front()->TargetPosition()
                   : Engine::Vector3(-1000.0f);
    }
};

TEST_F(FirstLevelTutorialTest, TheFirstLevelsDataCarriesTheTutorialOverARoomWithAnEnemyAndAnExit) {
    const LevelSystem::LevelData& level = World(0).levels.front();
    ASSERT_EQ(level.SpecialBehaviours().size(), 1u);
    auto* tutorial = dynamic_cast<TutorialLevelSpecialBehaviour*>(level.SpecialBehaviours().front().get());
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->TutorialID(), TutorialID::FirstLevel);
    EXPECT_FALSE(level.rooms.front().enemyEntities.empty());
}

// Only the tutorial enemy's death opens the exit; a line then leads there, and leaving ends it for good.
TEST_F(FirstLevelTutorialTest, TheArrowAndLabelLeadToTheEnemyThenTheExitWhichOpensOnlyForIt) {
    StartFirstLevel();
    const std::vector<IEnemyBehavior*> enemies = Enemies();
    // One enemy is the tutorial's target and at least one more is needed, or the loop below would
    // kill nobody and prove nothing about the others.
    ASSERT_GE(enemies.size(), 2u);
    IEnemyBehavior* target = enemies.front();
    // Turned off so that the test decides when the level is left, by calling OnPlayerExitLevel
    // itself.
    Character()->walkToOpenExit = false;
    world_.Step();
    EXPECT_TRUE(Record()->isActive);
    EXPECT_EQ(ArrowTarget(), target->EnemyTransform()->position());
    ASSERT_EQ(ShownLabels().size(), 1u);
    EXPECT_EQ(ShownLabels().front()->label->text, "KILL THE ENEMY");
    EXPECT_EQ(ShownLabels().front()->transform()->position(),
              target->EnemyTransform()->position() + Engine::Vector3(0.0f, 3.0f, 0.0f));
    EXPECT_FALSE(PauseShown());

    // Starts at 1 because index 0 is the tutorial enemy, which has to stay alive for the check
    // that the exit is still shut.
    for (std::size_t i = 1; i < enemies.size(); ++i) {
        Kill(enemies[i]);
    }
    world_.Step();
    EXPECT_FALSE(Exit()->IsExitActivated()) << "the other enemies' deaths keep it shut";
    EXPECT_EQ(ShownLabels().size(), 1u);

    Kill(target);
    // A disabled arrow leaves the list only on a late update. Without this step the enemy's arrow
    // could still stand beside the exit's, and ArrowTarget accepts exactly one.
    world_.Step();
    EXPECT_TRUE(Exit()->IsExitActivated());
    EXPECT_TRUE(ShownLabels().empty());
    EXPECT_EQ(ArrowTarget(), Exit()->transform()->position());
    EXPECT_FALSE(PauseShown());

    LevelController::OnPlayerExitLevel();
    world_.StepSeconds(0.5);
    EXPECT_TRUE(PauseShown());
    EXPECT_TRUE(Record()->isFinished);
    EXPECT_EQ(NavigationArrowController::ActiveArrowsCount(), 0);
}

// The exits open on the death that clears the room, also when the tutorial enemy is not the last.
TEST_F(FirstLevelTutorialTest, WithTheTutorialEnemyDeadTheLastOtherDeathOpensTheExit) {
    StartFirstLevel();
    const std::vector<IEnemyBehavior*> enemies = Enemies();
    Character()->walkToOpenExit = false;
    Kill(enemies.front());
    world_.Step();
    EXPECT_FALSE(Exit()->IsExitActivated());
    for (std::size_t i = 1; i < enemies.size(); ++i) {
        Kill(enemies[i]);
    }
    // There is no world step after the last kill, so the exit has to open within the death itself
    // and not on a later frame.
    EXPECT_TRUE(Exit()->IsExitActivated());
}

TEST_F(FirstLevelTutorialTest, AFinishedTutorialDoesNotRunAgainAndTheRoomOpensAsUsual) {
    Start();
    Record()->isFinished = true;
    // The finished mark is written out before the save controller is unloaded, so the game start
    // that follows has to find it in the stored save and not in memory.
    SaveController::Save(true, false);
    SaveController::UnloadStatic();
    StartFirstLevel();
    Character()->walkToOpenExit = false;
    world_.Step();
    EXPECT_EQ(NavigationArrowController::ActiveArrowsCount(), 0);
    EXPECT_TRUE(ShownLabels().empty());
    EXPECT_TRUE(PauseShown());
    ClearRoom();
    EXPECT_TRUE(Exit()->IsExitActivated());
}

// A replay builds the level again: its run shows one arrow and one label and hears one death.
TEST_F(FirstLevelTutorialTest, AReplayAfterADeathShowsOneArrowOneLabelAndListensOnce) {
    StartFirstLevel();
    Character()->walkToOpenExit = false;
    // Far more damage than the character survives. The waits that follow give the death and then
    // the rebuilt level time to run, and the navigation mesh is finished before play begins.
    Character()->TakeDamage(100000.0f);
    world_.StepSeconds(5.0);
    GameController::OnReplayLevel();
    world_.StepSeconds(2.0);
    FinishNavMesh();
    // Checked before Play, when the new run has not drawn anything yet: an arrow found here could
    // only be a leftover of the failed run.
    EXPECT_EQ(NavigationArrowController::ActiveArrowsCount(), 0)
        << "the failed run's arrow went with its level";
    EXPECT_TRUE(ShownLabels().empty());
    Play();
    world_.Step();
    // Set again because the setting made before the death need not carry over to the rebuilt
    // level.
    Character()->walkToOpenExit = false;
    EXPECT_EQ(ArrowTarget(), Enemies().front()->EnemyTransform()->position());
    EXPECT_EQ(ShownLabels().size(), 1u);

    // If the failed run's listener were still attached, this one death would be heard twice and
    // could draw two lines to the exit; the count inside ArrowTarget would catch that.
    Kill(Enemies().front());
    world_.Step();
    EXPECT_EQ(ArrowTarget(), Exit()->transform()->position()) << "one listener drew one line to the exit";
    EXPECT_TRUE(ShownLabels().empty());
}

// Without an enemy or an exit in the first room the tutorial says so and leaves the room to its rules.
struct MissingPart {
    // Used twice: as the end of the expected log message and as the suffix of the test's name. It
    // therefore has to match the tutorial's wording and hold only characters that GoogleTest
    // allows in a name.
    const char* missing;
    // A plain function pointer is enough, as the lambdas given below capture nothing.
    void (*strip)(LevelSystem::RoomData& room);
};

class FirstRoomWithoutTest : public FirstLevelTutorialTest,
                             public testing::WithParamInterface<MissingPart> {};

TEST_P(FirstRoomWithoutTest, TheTutorialIsReportedMissingAndTheRoomPlaysAsUsual) {
    // The room's data is changed before the level starts, because the room is built from it; a
    // change made afterwards would come too late for the tutorial's search.
    GetParam().strip(World(0).levels.front().rooms.front());
    StartFirstLevel();
    Character()->walkToOpenExit = false;
    EXPECT_TRUE(world_.Log().Contains(std::string("[Tutorial] The first room has no ") + GetParam().missing));
    EXPECT_EQ(NavigationArrowController::ActiveArrowsCount(), 0);
    EXPECT_TRUE(PauseShown());
    // Runs for the "exit" case alone, since the "enemy" case keeps its gate. With no exit to walk
    // through, clearing room 0 has to bring up room 1 by itself within the second.
    if (ActiveRoom::ExitPoints().empty()) {
        ClearRoom();
        world_.StepSeconds(1.0);
        EXPECT_EQ(LevelController::CurrentRoomIndex(), 1) << "the last death moves a room without exits on";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Parts, FirstRoomWithoutTest,
    testing::Values(MissingPart{"enemy", [](LevelSystem::RoomData& room) { room.enemyEntities.clear(); }},
                    MissingPart{"exit",
                                [](LevelSystem::RoomData& room) {
                                    // 1104 is the first world's gate.
                                    std::erase_if(room.itemEntities,
                                                  [](const LevelSystem::ItemEntityData& item) {
                                                      return item.Hash == 1104;
                                                  });
                                }}),
    [](const testing::TestParamInfo<MissingPart>& part) { return std::string(part.param.missing); });

}  // namespace
}  // namespace Lumaris::Ironpact

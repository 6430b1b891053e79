/*
 * Runs the main menu, the game screen and the dropped-card panel inside a started game. A test
 * writes its save data, starts the game, calls the same handlers the buttons use and steps the
 * world's clock, then reads texts, fills and active flags back from the widgets. Pages and
 * controllers are reached through statics, so their state belongs to the whole process and not to
 * one StartGame call. Handlers added to the page events capture locals, which is why they are
 * removed before the test ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/platform/Debug.h"
#include "engine/scene/Time.h"
#include "gameplay/cards/DroppedCardPanel.h"
#include "gameplay/loop/GameLoopFixture.h"
#include "gameplay/weapons/WeaponData.h"
#include "progression/screens/LevelProgressionPanel.h"
#include "progression/screens/UIGame.h"
#include "progression/screens/UIHelper.h"
#include "progression/screens/UIMainMenu.h"

namespace Lumaris::Ironpact {
namespace {

using LevelSystem::LevelController;

class ScreensTest : public GameLoopFixture {
protected:
    static UIMainMenu* Menu() { return UIController::GetPage<UIMainMenu>(); }
    static UIGame* Game() { return UIController::GetPage<UIGame>(); }
    // A null reference counts as inactive, so a false result covers both a missing object and a
    // hidden one.
    static bool Active(const Engine::Ref<Engine::GameObject>& object) {
        return object && object->activeSelf();
    }
};

// What each preview of the row shows: d = done, a = current with the arrow on it, l = locked.
std::string RowStates(const LevelProgressionPanel& panel) {
    // One letter is added per preview, in the order of PreviewCases, so comparing the string also
    // checks how many previews there are.
    std::string states;
    for (const LevelProgressionPanel::PreviewCase& preview : panel.PreviewCases()) {
        const Engine::GameObject* object = preview.previewObject.Get();
        const Engine::Transform* arrow = panel.arrowRectTransform->transform();
        // There is one arrow for the whole row, and it is parented to the current level's preview.
        // This is tested first, so the current preview gives 'a' whatever its Locked and Done
        // children show.
        if (arrow->parent() == object->transform()) {
            states += 'a';
            continue;
        }
        const Engine::Transform* locked = object->transform()->Find("Locked");
        const Engine::Transform* done = object->transform()->Find("Done");
        // Only a preview with both children can be locked or done. If neither child is on, the
        // letter is '?', which appears in no expected string and so fails the comparison.
        if (locked && done) {
            states +=
                locked->gameObject()->activeSelf() ? 'l' : (done->gameObject()->activeSelf() ? 'd' : '?');
        } else {
            states += 'b';  // a boss level's preview keeps its one look
        }
    }
    return states;
}

TEST_F(ScreensTest, TheRowMarksDoneCurrentAndLockedLevelsAndEndsWithTheNextWorldWhenThereIsOne) {
    struct Case {
        int world;
        int level;
        std::string states;
        bool nextWorldShown;
    };
    // Levels count from 0: in world 0 with level 2 saved, previews 0 and 1 are done, 2 is current,
    // 4 and 9 are bosses and the others are locked. The spaces only make the string readable and
    // are erased before the comparison, leaving ten letters.
    for (const Case& c : {Case{0, 2, "dda lbllll b", true}, Case{1, 0, "a lllbllll b", false}}) {
        SCOPED_TRACE(c.states);
        SaveLevel(c.world, c.level);
        StartGame();
        LevelProgressionPanel* panel = Menu()->GetLevelProgressionPanel();
        // The assertion leaves the test here, because the panel is dereferenced from now on.
        ASSERT_NE(panel, nullptr);
        std::string expected = c.states;
        std::erase(expected, ' ');
        EXPECT_EQ(RowStates(*panel), expected);
        EXPECT_EQ(Active(panel->nextWorldObject), c.nextWorldShown);
        const Engine::Transform* row = panel->levelPreviewContainer.Get();
        const auto& children = row->children();
        EXPECT_EQ(children.front()->gameObject(), panel->currentWorldObject.Get())
            << "the world opens the row";
        if (c.nextWorldShown) {
            EXPECT_EQ(children.back()->gameObject(), panel->nextWorldObject.Get())
                << "the next world ends it";
        }
        // The next pass calls StartGame again within the same test, so everything the first pass
        // left in statics is dropped by hand. The nav mesh worker is waited for first, so that no
        // build is still running when its scene is reset.
        Engine::NavMeshBuildWorker::Get().WaitUntilIdle();
        Engine::SceneManager::Reset();
        SaveController::UnloadStatic();
        Control::UnloadStatic();
        CurrencyController::UnloadStatic();
        Tween::UnloadStatic();
        PoolManager::UnloadStatic();
    }
}

TEST_F(ScreensTest, PanelSizesFollowTheCharacterCountAndClampOutsideTheTable) {
    struct Case {
        int count;
        float width;
    };
    // Counts 9 and -1 lie outside the table and both get the 300 that 5 gets, so a negative count
    // gives the widest panel and not the 200 of an empty one. The height stays 115 throughout.
    for (const Case c :
         {Case{0, 200.0f}, Case{3, 268.0f}, Case{5, 300.0f}, Case{9, 300.0f}, Case{-1, 300.0f}}) {
        EXPECT_EQ(UIHelper::GetPanelSize(c.count), Engine::Vector2(c.width, 115.0f)) << c.count;
    }
}

// A second tap while the overlay comes in starts the level once; "Done!" follows 3 s after the tap.
TEST_F(ScreensTest, PlayActsOnceAndLogsDoneThreeSecondsLater) {
    StartGame();
    world_.StepSeconds(1.0);
    ASSERT_TRUE(Displayed<UIMainMenu>());
    int gameOpened = 0;
    // The handler holds a reference to a local counter, so it has to be removed before the
    // function returns.
    const int token = UIController::PageOpened.Add(
        [&](UIPage*, std::type_index type) { gameOpened += type == typeid(UIGame) ? 1 : 0; });
    Engine::LogCapture log;
    Menu()->PlayButton();
    world_.StepSeconds(0.1);
    Menu()->PlayButton();
    // This is 2.6 s after the first tap, still short of the 3 s.
    world_.StepSeconds(2.5);
    EXPECT_EQ(gameOpened, 1);
    EXPECT_TRUE(Displayed<UIGame>());
    EXPECT_FALSE(log.Contains("Done!"));
    // Now 3.2 s have passed since the first tap and 3.1 s since the second. Had the second tap
    // started anything, its own "Done!" would be in the log too and the count would be 2.
    world_.StepSeconds(0.6);
    EXPECT_EQ(log.CountContaining("Done!"), 1);
    UIController::PageOpened.Remove(token);
}

TEST_F(ScreensTest, RoomDotsLightInOrderAndAnIndexPastTheLastWrapsToTheFirst) {
    SaveLevel(0, 3);
    StartGame();
    const auto& indicators = Game()->RoomIndicators();
    const int rooms = static_cast<int>(LevelController::CurrentLevelData()->rooms.size());
    // The test lights the second dot and cuts one character off the string below, so it needs at
    // least two rooms.
    ASSERT_GE(rooms, 2);
    ASSERT_EQ(static_cast<int>(indicators.size()), rooms);
    auto lit = [&] {
        std::string states;
        for (const auto& indicator : indicators) {
            states += indicator->IsReached() ? '1' : '0';
        }
        return states;
    };
    // With 4 rooms this is "000": the level starts as "1000", and reaching room 1 gives "1100".
    const std::string none(static_cast<std::size_t>(rooms - 1), '0');
    EXPECT_EQ(lit(), "1" + none);
    Game()->UpdateReachedRoomUI(1);
    EXPECT_EQ(lit(), "11" + none.substr(1));
    // With 4 rooms, index 4 wraps to 0. That dot is lit already and the second one is not cleared,
    // so the string stays the same.
    Game()->UpdateReachedRoomUI(rooms);
    EXPECT_EQ(lit(), "11" + none.substr(1)) << "one past the last room is the first one again";
}

// Pausing stops game time while the panel fades in on real time; leaving from the pause runs time again
// before the menu shows, with the level loaded behind it.
TEST_F(ScreensTest, PauseStopsTimeResumeNeedsAnActiveGameAndExitWhilePausedReturnsToTheMenu) {
    StartGame();
    Play();
    ASSERT_TRUE(Displayed<UIGame>());
    Game()->OnPauseButtonClicked();
    // Stepping the world still advances unscaled time while the time scale is 0, so half a second
    // is enough for the fade to end.
    world_.StepSeconds(0.5);
    EXPECT_EQ(Engine::Time::timeScale, 0.0f);
    EXPECT_FLOAT_EQ(Game()->pausePanelCanvasGroup->alpha(), 1.0f) << "the fade runs on unscaled time";

    Game()->OnResumeButtonClicked();
    world_.StepSeconds(0.5);
    EXPECT_EQ(Engine::Time::timeScale, 1.0f);
    EXPECT_FALSE(Game()->IsPaused());

    Game()->OnPauseButtonClicked();
    world_.StepSeconds(0.5);
    Game()->OnExitButtonClicked();
    // Resume is called straight after exit with no frame between, while the game is still paused.
    // If it were accepted, the time scale would already be 1 at the next check.
    Game()->OnResumeButtonClicked();
    EXPECT_EQ(Engine::Time::timeScale, 0.0f) << "resume does nothing once the level is being left";
    // Real scales here are 0 or 1, so a negative value means the menu has not opened yet. Only the
    // first opening is recorded, and if there is none the check for 1 fails.
    float scaleWhenMenuShown = -1.0f;
    const int token = UIController::PageOpened.Add([&](UIPage*, std::type_index type) {
        if (type == typeid(UIMainMenu) && scaleWhenMenuShown < 0.0f) {
            scaleWhenMenuShown = Engine::Time::timeScale;
        }
    });
    world_.StepSeconds(1.5);
    FinishNavMesh();
    UIController::PageOpened.Remove(token);
    EXPECT_EQ(scaleWhenMenuShown, 1.0f);
    EXPECT_TRUE(Displayed<UIMainMenu>());
    EXPECT_FALSE(Game()->IsPaused());
    EXPECT_TRUE(LevelController::IsLevelLoaded());
}

// The card's bar and text follow the cards owned against the unlock price (10 for this weapon); with
// enough cards the equip button replaces the bar, its label following the input kind while shown.
TEST_F(ScreensTest, TheDroppedCardShowsProgressOrTheEquipButtonWithALabelForTheInputKind) {
    struct Case {
        int cards;
        const char* text;
        bool equip;
    };
    StartGame();
    const auto& original = assets_->Get<Engine::ObjectTemplate>("dropped_card_panel");
    // The cases sit below, at and above the price. The text shows the plain count, as in "12/10",
    // while the fill stops at 1.0; 3 cards give 0.3.
    for (const Case c : {Case{3, "3/10", false}, Case{10, "10/10", true}, Case{12, "12/10", true}}) {
        SCOPED_TRACE(c.text);
        WeaponData* weapon = WeaponsController::GetWeaponData(WeaponType::AK47);
        ASSERT_NE(weapon, nullptr);
        // The game is started once for all the cases and equipping changes its state, so each case
        // writes its own card count before the card reads it.
        weapon->Save()->cardsAmount = c.cards;
        Control::ChangeInputType(InputType::Keyboard);
        auto* card = Engine::Instantiate(original)->GetComponent<DroppedCardPanel>();
        card->Initialise(WeaponType::AK47);
        EXPECT_EQ(card->titleText->text(), "AK-47");
        // The progress part stays hidden until OnDisplayed starts it.
        EXPECT_FALSE(Active(card->progressPanelObject));
        card->OnDisplayed();
        // By 0.55 s the bar has reached its final fill. The swap to the equip button is checked
        // only after another 0.6 s, 1.15 s after OnDisplayed.
        world_.StepSeconds(0.55);
        EXPECT_EQ(card->progressFillbarText->text(), c.text);
        EXPECT_NEAR(card->progressFillbarImage->fillAmount(), std::min(c.cards / 10.0f, 1.0f), 1e-5f);
        world_.StepSeconds(0.6);
        EXPECT_EQ(Active(card->progressEquipButtonObject), c.equip);
        EXPECT_EQ(Active(card->progressFillbarObject), !c.equip);
        if (c.equip) {
            EXPECT_EQ(card->progressEquipButtonText->text(), "EQUIP");
            Control::ChangeInputType(InputType::Gamepad);
            EXPECT_EQ(card->progressEquipButtonText->text(), "UNLOCKED");
            card->OnEquipButtonClicked();
            EXPECT_EQ(WeaponsController::GetCurrentWeapon(), weapon);
            EXPECT_TRUE(Active(card->progressEquipedObject));
            card->gameObject()->SetActive(false);
            // If the hidden card still listened, going back to the keyboard would turn the label
            // into "EQUIP" again.
            Control::ChangeInputType(InputType::Keyboard);
            EXPECT_EQ(card->progressEquipButtonText->text(), "UNLOCKED") << "a hidden card stops listening";
        }
        Engine::Destroy(card->gameObject());
        world_.Step();
    }
}

}  // namespace
}  // namespace Lumaris::Ironpact
